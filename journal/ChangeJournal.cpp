/*
 * Maps run numbers to record files and back. Opening the journal lists the state directory once;
 * from then on the sorted list of numbers in memory says which runs are kept. Writing and removing
 * touch the disk first and the list only after success. The list must stay ascending, as the next
 * number is taken from its end and the oldest run from its front.
 */
#include "ChangeJournal.h"
#include "platform/dos/HostDirectory.h"
#include "platform/host/HostFiles.h"
#include <algorithm>
#include <charconv>
#include <cstdio>

namespace zarvo {

namespace {

constexpr std::string_view RecordPrefix = "run-";

std::optional<uint32_t> RecordNumber(std::string_view hostName)
{
    if (!hostName.starts_with(RecordPrefix))
        return std::nullopt;
    hostName.remove_prefix(RecordPrefix.size());
    uint32_t number = 0;
    auto [end, fault] = std::from_chars(hostName.data(), hostName.data() + hostName.size(), number);
    // The whole rest of the name must be a number from 1 up: "run-000012" gives 12, while "run-",
    // "run-12x" and "run-0" are no records.
    if (fault != std::errc() || end != hostName.data() + hostName.size() || number == 0)
        return std::nullopt;
    return number;
}

}

std::string JournalFaultText(const std::string& where, DosError error)
{
    return where + " (" + DosErrorText(error) + ")";
}

DosResult<ChangeJournal> ChangeJournal::Open()
{
    std::string directory = TRY(StateDirectory());
    auto listing = TRY(ListHostDirectory(directory));
    std::vector<uint32_t> numbers;
    for (const HostEntry& entry : listing->Entries())
        if (auto number = RecordNumber(entry.hostName); number && entry.kind == EntryKind::File)
            numbers.push_back(*number);
    std::sort(numbers.begin(), numbers.end());
    return ChangeJournal(std::move(directory), std::move(numbers));
}

std::string ChangeJournal::PathOf(uint32_t number) const
{
    char name[32];
    // Six digits are the least, not the most: 7 gives run-000007 and 1234567 keeps all seven.
    std::snprintf(name, sizeof name, "%.*s%06u", static_cast<int>(RecordPrefix.size()), RecordPrefix.data(), number);
    return m_directory + "/" + name;
}

Result<JournalRun, RunReadFault> ChangeJournal::Read(uint32_t number) const
{
    auto bytes = ReadWholeFile(PathOf(number), MaxRunBytes, LinkAtName::Refused);
    if (!bytes.ok())
        return Failure { bytes.error() == DosError::InvalidData || bytes.error() == DosError::NotPlainFile
                ? RunReadFault::Damaged
                : RunReadFault::Unreadable };
    auto run = ParseJournalRun(bytes.value());
    // A record found under another run's number counts as damaged.
    if (!run || run->number != number)
        return Failure { RunReadFault::Damaged };
    return std::move(*run);
}

DosStatus ChangeJournal::Write(uint32_t number, std::string_view record)
{
    TRY(ReplaceFileAtomically(PathOf(number), record));
    // Rewriting a kept number leaves the list as it is; only a new one can push it beyond
    // KeptRuns.
    if (std::find(m_numbers.begin(), m_numbers.end(), number) == m_numbers.end()) {
        m_numbers.push_back(number);
        std::sort(m_numbers.begin(), m_numbers.end());
        DropOldest();
    }
    return {};
}

DosStatus ChangeJournal::Remove(uint32_t number)
{
    TRY(RemoveHostFile(PathOf(number)));
    std::erase(m_numbers, number);
    return {};
}

// A record that cannot be removed now is tried again after the next run.
void ChangeJournal::DropOldest()
{
    while (m_numbers.size() > KeptRuns) {
        // Going on after a failure would try the same front record without end.
        if (!RemoveHostFile(PathOf(m_numbers.front())).ok())
            return;
        m_numbers.erase(m_numbers.begin());
    }
}

}
