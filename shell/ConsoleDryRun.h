#pragma once
// --dry-run on the command line: each line of what would be done printed on standard output as
// the command decides it; what would fail is said on standard error as the real run says it.
#include "ListOptions.h"
#include "ListedFiles.h"
#include "frontface/DryRunReport.h"
#include <optional>
#include <string>

namespace zarvo {

// The option, for a command's syntax.
OptionHelp DryRunOption();

class ConsoleDryRun final : public DryRunReport {
public:
    // Lines go out as the listing prints (under a walk's heading for its directory).
    explicit ConsoleDryRun(ListedFiles& listed)
        : m_listed(listed)
    {
    }

    // The report the command runs with: this one when the command was told --dry-run, else none.
    DryRunReport* For(const ParsedCommand& parsed);

    void WouldRestore(std::string_view name, timespec now, timespec restored) override;
    void WouldSetAttributes(std::string_view name, uint8_t now, uint8_t given) override;
    void WouldCarry(CarriedBy by, std::string_view name, std::string_view destination, WouldReplace replace) override;
    void WouldDelete(std::string_view name) override;
    void WouldRename(std::string_view name, std::string_view newName) override;

    // The command's exit status, made 1 after a line that could not be written, which is said.
    int Ended(const CommandSyntax& syntax, int exitStatus) const;

private:
    void Print(const std::string& line);

    ListedFiles& m_listed;
    std::optional<std::string> m_fault; // the first line that could not be written
};

}
