#pragma once
// A command run in one directory, or under --recursive in that directory and every one below it
// (platform's walk): each visited through the command's own path for one directory, its output
// under a heading as `ls -R` prints it, its messages naming it.
#include "ConsoleMessageBoxes.h"
#include "ListOptions.h"
#include "NameList.h"
#include "base/Result.h"
#include "messages/Messages.h"
#include "resources/ResourceModule.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo {

class DirectoryTreeRun {
public:
    DirectoryTreeRun(const ListOptions& options, const ResourceModule& module);
    DirectoryTreeRun(const DirectoryTreeRun&) = delete;
    DirectoryTreeRun& operator=(const DirectoryTreeRun&) = delete;

    // Runs `visit` with the options, or under --recursive with the options of each directory of
    // the walk in turn, or with a name list in each of its directories, with its names. The exit status is the highest
    // a visit gave; 1 also where a directory below was not visited (each said why) or an operand reached nothing
    // anywhere.
    int Run(const std::function<int(const ListOptions&)>& visit);

    // The run visits the directories of these names (from DIR, or absolute), in their order, and
    // no other: none when there are none.
    void NameFiles(std::vector<NamesInDirectory> groups) { m_named = std::move(groups); }
    bool NamesListed() const { return m_named.has_value(); }

    // Writes what a visit shows on standard output; under --recursive (or in a name list's
    // directory other than DIR) what a directory writes goes under its heading, given once, a
    // blank line between directories.
    Result<void, std::string> Print(const std::string& text, std::string_view what);
    // What the messages of the directory visited name it by; empty outside a walk.
    const std::string& Place() const { return m_place; }
    // Whether the run walks a tree (--recursive).
    bool Walking() const { return m_options.recursive; }
    // In a walk: a visit's operands that reached no listed file, each with its message. One is
    // reported at the end, once, when it reached nothing in every directory.
    void KeepMissed(const std::vector<std::pair<MessageId, std::string>>& unlisted);
    // A visit refused what the command asks (it would be refused in every directory): the walk
    // ends after it.
    void EndWalk() { m_ended = true; }

private:
    int Walk(const std::function<int(const ListOptions&)>& visit);
    int VisitNamed(const std::function<int(const ListOptions&)>& visit);
    // The path from the directory given, as ls -R names a directory: "tree/sub", "./sub".
    std::string Heading(const std::string& relative) const;
    int ReportPassedOver(const PassedOver& passed);
    int ReportMissedEverywhere();

    struct Missed {
        MessageId message;
        std::string operand;
        int directories { 0 };
    };

    const ListOptions& m_options;
    ConsoleMessageBoxes m_boxes { QuestionPolicy::DeclineQuestions };
    Messages m_messages;
    std::string m_place;
    bool m_printed { false }; // anything, under any heading
    bool m_headed { false }; // the heading of the directory visited now
    bool m_ended { false };
    int m_selections { 0 };
    std::vector<Missed> m_missed;
    std::optional<std::vector<NamesInDirectory>> m_named;
};

}
