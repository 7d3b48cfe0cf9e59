/*
 * Words each act a command would perform as a "would ..." line and prints it through the listing's
 * own output. For decides whether a command gets this report at all; the Would methods then feed
 * Print, which stops at its first write error, and Ended reports that error once the command is
 * through.
 */
#include "ConsoleDryRun.h"
#include "CommandHelp.h"
#include "catalogue/Formatting.h"
#include "platform/dos/ExactTimeText.h"
#include "platform/host/DosAttributes.h"

namespace zarvo {

namespace {

// One spelling serves both the syntax entry and the lookup in For, so the option that is offered
// is the one that is found.
constexpr const char* Option = "--dry-run";

}

OptionHelp DryRunOption()
{
    return { Option, "", "say what would be done to each file, and do nothing", 'n' };
}

DryRunReport* ConsoleDryRun::For(const ParsedCommand& parsed)
{
    // The pointer given out is this object itself, so it must not be used after this object is
    // gone; null means the command acts for real.
    return parsed.flags.contains(Option) ? this : nullptr;
}

void ConsoleDryRun::WouldRestore(std::string_view name, timespec now, timespec restored)
{
    Print(
        "would restore " + std::string(name) + ": " + ExactLocalTimeText(now) + " -> " + ExactLocalTimeText(restored));
}

void ConsoleDryRun::WouldSetAttributes(std::string_view name, uint8_t now, uint8_t given)
{
    Print("would set attributes of " + std::string(name) + ": " + AttributeLetters(now) + " -> "
        + AttributeLetters(given));
}

void ConsoleDryRun::WouldCarry(CarriedBy by, std::string_view name, std::string_view destination, WouldReplace replace)
{
    // A copy of A.TXT to OLD that would overwrite a file reads "would copy A.TXT to OLD, replacing
    // it".
    Print(std::string(by == CarriedBy::Move ? "would move " : "would copy ") + std::string(name) + " to "
        + std::string(destination) + (replace == WouldReplace::AFile ? ", replacing it" : ""));
}

void ConsoleDryRun::WouldDelete(std::string_view name)
{
    Print("would delete " + std::string(name));
}

void ConsoleDryRun::WouldRename(std::string_view name, std::string_view newName)
{
    Print("would rename " + std::string(name) + " to " + std::string(newName));
}

void ConsoleDryRun::Print(const std::string& line)
{
    // Later lines are dropped once one has failed, which keeps the first error from being
    // overwritten.
    if (m_fault)
        return;
    if (auto written = m_listed.Print(line + "\n", "what would be done"); !written.ok())
        m_fault = written.error();
}

int ConsoleDryRun::Ended(const CommandSyntax& syntax, int exitStatus) const
{
    if (!m_fault)
        return exitStatus;
    return ReportFailure(syntax, *m_fault);
}

}
