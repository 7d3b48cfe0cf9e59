#pragma once
// One run of the change journal: the files it was to change, each with what it had before and
// what the run gives it, and how far the run got; written as text, read back whole or not at all.
#include "platform/dos/HostFileInfo.h"
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct FileValues {
    timespec modified {};
    timespec accessed {};
    uint8_t attributes { 0 }; // the DOS attribute byte
};

bool SameTime(timespec a, timespec b);

// Recorded: written before the first change; what was done is not known (the run was stopped).
enum class RunState { Recorded, Done, Undone };
enum class FileChanged { No, Yes };

struct JournalFile {
    std::string hostName;
    FileIdentity identity;
    FileValues before;
    FileValues after; // what the run gives it; once Done, what it had then
    FileChanged changed { FileChanged::Yes };
};

struct JournalRun {
    uint32_t number { 0 };
    timespec when {};
    std::string command; // "stamp", "attrib", ...
    std::string directory; // host path
    RunState state { RunState::Recorded };
    std::vector<JournalFile> files;

    // The files the run may have changed: every one while only Recorded.
    size_t ChangedCount() const;
};

std::string FormatJournalRun(const JournalRun& run);
// nullopt: not a run record, or cut short or damaged anywhere.
std::optional<JournalRun> ParseJournalRun(std::string_view text);

}
