/*
 * Runs one visit function over one directory, a whole tree or the directories of a name list, and
 * gives back the highest status met. Before each visit in a tree or name list it sets the place
 * and marks the heading as not yet printed; Print, called from within the visit, uses both to put
 * the heading out only when there is text. Operands that reached nothing are tallied during a walk
 * and judged after it, when every directory's result is known.
 */
#include "DirectoryTreeRun.h"
#include "CommandHelp.h"
#include "messages/MessageIds.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HostPaths.h"
#include "platform/host/HostProcess.h"
#include <algorithm>
#include <cstdio>

namespace zarvo {

DirectoryTreeRun::DirectoryTreeRun(const ListOptions& options, const ResourceModule& module)
    : m_options(options)
    , m_messages(module, m_boxes)
{
}

int DirectoryTreeRun::Run(const std::function<int(const ListOptions&)>& visit)
{
    // A name list takes precedence: with one set, the tree is not walked even under --recursive.
    if (m_named)
        return VisitNamed(visit);
    if (!m_options.recursive)
        return visit(m_options);
    const int status = Walk(visit);
    // The walk is over, so Place() must no longer name the last directory.
    m_place.clear();
    return std::max(status, ReportMissedEverywhere());
}

int DirectoryTreeRun::Walk(const std::function<int(const ListOptions&)>& visit)
{
    auto walk = DirectoryWalk::Start(m_options.directory.value_or("."), m_options.devices);
    if (!walk.ok())
        return ReportPassedOver({ PassOver::Unreadable, {}, walk.error(), {} });
    int status = 0;
    // Tested before the next step, so a visit that calls EndWalk still finishes and its status
    // counts.
    while (!m_ended) {
        auto step = walk.value().Next();
        if (!step)
            break;
        if (!step->ok()) {
            // A directory that cannot be visited raises the status but does not stop the walk.
            status = std::max(status, ReportPassedOver(step->error()));
            continue;
        }
        const WalkedDirectory& found = step->value();
        ListOptions here = m_options;
        here.directory = found.hostPath;
        here.walked = found.identity;
        m_place = Heading(found.relative);
        m_headed = false;
        status = std::max(status, visit(here));
    }
    return status;
}

int DirectoryTreeRun::VisitNamed(const std::function<int(const ListOptions&)>& visit)
{
    // Each directory is entered from where the run began: the visits move the working directory.
    const std::string given = m_options.directory.value_or(".");
    const auto base = AbsoluteHostPath(given == "." ? "" : given);
    // The base path matters only when there is something to visit: an empty name list gives 0
    // without any visit.
    if (!base.ok() && !m_named->empty()) {
        std::fprintf(stderr, "zarvo: %s\n", DosFailureText("cannot read the working directory", base.error()).c_str());
        return 1;
    }
    // DIR's own names first, then each other directory in the order the list first names it.
    std::stable_partition(
        m_named->begin(), m_named->end(), [](const NamesInDirectory& group) { return group.directory.empty(); });
    int status = 0;
    for (NamesInDirectory& group : *m_named) {
        // With DIR "src", the group "sub" is entered below the absolute base and headed "src/sub",
        // while "/tmp" is entered and headed as it stands.
        const bool absolute = group.directory.starts_with('/');
        ListOptions here = m_options;
        here.directory = group.directory.empty() ? base.value()
            : absolute                           ? group.directory
                                                 : JoinHostPath(base.value(), group.directory);
        // The names are moved out of the group, so a name list serves for one Run only.
        here.names = std::move(group.names);
        m_place = group.directory.empty() || absolute ? group.directory : Heading(group.directory);
        m_headed = false;
        status = std::max(status, visit(here));
    }
    m_place.clear();
    return status;
}

std::string DirectoryTreeRun::Heading(const std::string& relative) const
{
    const std::string given = m_options.directory.value_or(".");
    if (relative.empty())
        return given;
    // "tree" and "sub" give "tree/sub"; a DIR of "/" already ends in the separator and gives
    // "/sub".
    return given + (given.ends_with('/') ? "" : "/") + relative;
}

int DirectoryTreeRun::ReportPassedOver(const PassedOver& passed)
{
    const std::string directory = Heading(passed.relative);
    switch (passed.why) {
    case PassOver::Unreadable:
        m_boxes.Show(m_messages.FilledText(msg::DirectoryPassedOver, { directory, ReasonOf(passed.error) }), {});
        return 1;
    case PassOver::Loop:
        m_boxes.Show(m_messages.FilledText(msg::DirectoryLoop, { directory, Heading(passed.above) }), {});
        return 1;
    case PassOver::OtherDevice:
        // Where the user asked the walk to stop: said, and no failure.
        m_messages.ShowMessage(msg::OtherFileSystem, directory);
        return 0;
    }
    return 1;
}

Result<void, std::string> DirectoryTreeRun::Print(const std::string& text, std::string_view what)
{
    // A name list's own directory first, unheaded, as ls prints its file operands before directories.
    if (!m_options.recursive && m_place.empty()) {
        // Unheaded text counts as printed too, so that the first heading after it gets its blank
        // line.
        m_printed = m_printed || !text.empty();
        return WriteStandardOutput(text, what);
    }
    // Without this, a directory with nothing to show would still print its heading.
    if (text.empty())
        return {};
    // The heading goes before the directory's first line, once, however many writes follow it.
    std::string block = text;
    // After earlier output, "A\n" from tree/sub goes out as "\ntree/sub:\nA\n"; a second write
    // from the same directory goes out bare.
    if (!m_headed)
        block = (m_printed ? "\n" : "") + m_place + ":\n" + text;
    m_printed = m_headed = true;
    return WriteStandardOutput(block, what);
}

void DirectoryTreeRun::KeepMissed(const std::vector<std::pair<MessageId, std::string>>& unlisted)
{
    // Counts the visits that made a selection, so this must be called for a visit that missed
    // nothing as well; otherwise the total compared at the end would be too low.
    ++m_selections;
    for (const auto& [message, operand] : unlisted) {
        const std::string& name = operand; // clang does not capture a structured binding
        auto kept = std::find_if(
            m_missed.begin(), m_missed.end(), [&](const Missed& missed) { return missed.operand == name; });
        // The message of the first miss is the one kept; later misses of the same operand only
        // raise its count.
        if (kept == m_missed.end())
            m_missed.push_back({ message, operand, 1 });
        else
            ++kept->directories;
    }
}

int DirectoryTreeRun::ReportMissedEverywhere()
{
    // With 3 selections made, an operand missed in 2 directories reached something in the third
    // and stays unmentioned; one missed in all 3 is reported and makes the status 1.
    int status = 0;
    for (const Missed& missed : m_missed)
        if (missed.directories == m_selections) {
            m_messages.ShowMessage(missed.message, missed.operand);
            status = 1;
        }
    return status;
}

}
