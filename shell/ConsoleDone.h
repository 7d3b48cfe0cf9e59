#pragma once
// --verbose on the command line: each file named on standard output as its act succeeds, in the
// forms the dry run uses for what it would do.
#include "DirectoryTreeRun.h"
#include "ListOptions.h"
#include "frontface/DoneReport.h"
#include <optional>
#include <string>

namespace zarvo {

class ConsoleDone final : public DoneReport {
public:
    // Lines go out under a walk's heading for its directory, where there is a walk.
    explicit ConsoleDone(DirectoryTreeRun* tree)
        : m_tree(tree)
    {
    }

    void Dated(DatedBy by, std::string_view name, timespec was, timespec now) override;
    void SetAttributes(std::string_view name, uint8_t was, uint8_t now) override;
    void Carried(CarriedBy by, std::string_view name, std::string_view destination) override;
    void Deleted(std::string_view name) override;
    void Renamed(std::string_view name, std::string_view newName) override;
    void Undid(std::string_view name) override;
    // A file the plan stamped, `change` its times as the plan's text gives them.
    void Stamped(std::string_view name, const std::string& change);

    // The command's exit status, made 1 after a line that could not be written, which is said.
    int Ended(const CommandSyntax& syntax, int exitStatus) const;

private:
    void Print(const std::string& line);

    DirectoryTreeRun* m_tree;
    std::optional<std::string> m_fault; // the first line that could not be written
};

}
