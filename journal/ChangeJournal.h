#pragma once
// The change journal on disk: one record a run in the state directory, numbered from 1, the
// last KeptRuns of them kept. Each record is written whole or not at all (a temporary, then a
// rename), never through a link, and read only up to MaxRunBytes.
#include "JournalRecord.h"
#include "base/Result.h"
#include "platform/host/DosResult.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo {

constexpr uint32_t KeptRuns = 20;
// Some 180,000 files of common names a run (a file takes about 90 bytes), so that a stamp of a
// directory of 100,000 can be undone; with KeptRuns the journal stays under 320 MiB.
constexpr size_t MaxRunBytes = size_t(16) << 20;

// "/home/ann/.local/state/zarvo (access denied)": where the journal failed, and why.
std::string JournalFaultText(const std::string& where, DosError error);

enum class RunReadFault { Unreadable, Damaged };

class ChangeJournal {
public:
    ChangeJournal() = default; // no directory: nothing kept
    // The state directory, made where missing, and the numbers of the runs it keeps.
    static DosResult<ChangeJournal> Open();

    const std::string& Directory() const { return m_directory; }
    // Kept runs, oldest first.
    const std::vector<uint32_t>& Numbers() const { return m_numbers; }
    uint32_t NextNumber() const { return m_numbers.empty() ? 1 : m_numbers.back() + 1; }

    Result<JournalRun, RunReadFault> Read(uint32_t number) const;
    // A new number is kept from then on; the oldest beyond KeptRuns are removed.
    DosStatus Write(uint32_t number, std::string_view record);
    DosStatus Remove(uint32_t number);

private:
    explicit ChangeJournal(std::string directory, std::vector<uint32_t> numbers)
        : m_directory(std::move(directory))
        , m_numbers(std::move(numbers))
    {
    }
    std::string PathOf(uint32_t number) const;
    void DropOldest();

    std::string m_directory;
    std::vector<uint32_t> m_numbers;
};

}
