/*
 * Reports each finished act as one line of text and remembers whether the output still works. The
 * public methods only word their line and pass it to Print, which sends it through the tree when
 * there is one and straight to standard output otherwise. The first write error is kept, and Ended
 * turns it into the command's result, so Ended belongs after the last report.
 */
#include "ConsoleDone.h"
#include "CommandHelp.h"
#include "platform/dos/ExactTimeText.h"
#include "platform/host/DosAttributes.h"

namespace zarvo {

void ConsoleDone::Dated(DatedBy by, std::string_view name, timespec was, timespec now)
{
    Print(std::string(by == DatedBy::Stamp ? "stamped " : "restored ") + std::string(name) + ": "
        + ExactLocalTimeText(was) + " -> " + ExactLocalTimeText(now));
}

void ConsoleDone::SetAttributes(std::string_view name, uint8_t was, uint8_t now)
{
    Print("set attributes of " + std::string(name) + ": " + AttributeLetters(was) + " -> " + AttributeLetters(now));
}

void ConsoleDone::Carried(CarriedBy by, std::string_view name, std::string_view destination)
{
    Print(std::string(by == CarriedBy::Move ? "moved " : "copied ") + std::string(name) + " to "
        + std::string(destination));
}

void ConsoleDone::Deleted(std::string_view name)
{
    Print("deleted " + std::string(name));
}

void ConsoleDone::Renamed(std::string_view name, std::string_view newName)
{
    Print("renamed " + std::string(name) + " to " + std::string(newName));
}

void ConsoleDone::Undid(std::string_view name)
{
    Print("undid " + std::string(name));
}

void ConsoleDone::Stamped(std::string_view name, const std::string& change)
{
    Print("stamped " + std::string(name) + ": " + change);
}

void ConsoleDone::Print(const std::string& line)
{
    // After a failed write nothing more is tried, so m_fault keeps the earliest error and the user
    // hears of it once, from Ended.
    if (m_fault)
        return;
    const std::string text = line + "\n";
    constexpr std::string_view what = "the files done";
    if (auto written = m_tree ? m_tree->Print(text, what) : WriteStandardOutput(text, what); !written.ok())
        m_fault = written.error();
}

int ConsoleDone::Ended(const CommandSyntax& syntax, int exitStatus) const
{
    // A kept write error replaces the status passed in, even one that already told of a failure.
    return m_fault ? ReportFailure(syntax, *m_fault) : exitStatus;
}

}
