// The reader of the backup file zarvo.log, entries and trailer. A complete file whose names fit
// the table, written back from what was read, reads the same, trailer and all; a damaged one
// keeps only what came before the damage; a trailer is used whole or not at all, and whatever
// follows the entries never changes what the entries read.
#include "FuzzSupport.h"
#include "stamping/BackupFormat.h"
#include <cstring>
#include <set>

using namespace zarvo;

namespace {

bool FitsTable(const BackupContents& contents)
{
    for (const BackupEntry& entry : contents.entries)
        if (entry.name.size() >= sizeof FileEntry::Name)
            return false;
    return true;
}

bool IsEntryName(const std::string& name)
{
    return !name.empty() && name.size() <= MaxHostNameBytes && name != "." && name != ".."
        && name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

void CheckTrailer(const BackupContents& contents)
{
    if (contents.state != BackupRead::Complete)
        FUZZ_REQUIRE(contents.trailerState == TrailerRead::Absent);
    if (contents.trailerState != TrailerRead::Complete) {
        FUZZ_REQUIRE(contents.exactTimes.empty());
        return;
    }
    FUZZ_REQUIRE(contents.exactTimes.size() == contents.entries.size());
    std::set<std::string> names;
    for (const ExactTime& record : contents.exactTimes) {
        FUZZ_REQUIRE(IsEntryName(record.hostName));
        FUZZ_REQUIRE(record.nanoseconds >= 0 && record.nanoseconds < 1000000000);
        FUZZ_REQUIRE(names.insert(record.hostName).second);
    }
}

bool SameEntries(const std::vector<BackupEntry>& a, const std::vector<BackupEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || !(a[i].words == b[i].words))
            return false;
    return true;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > MaxBackupFileBytes)
        return 0; // refused unread
    const BackupContents contents = ParseBackupFile(fuzz::Text(data, size));
    for (const BackupEntry& entry : contents.entries)
        FUZZ_REQUIRE(!entry.name.empty() && entry.name.find_first_of(std::string_view("\0\n", 2)) == std::string::npos);
    if (!contents.directory)
        FUZZ_REQUIRE(contents.entries.empty());
    CheckTrailer(contents);
    if (contents.state != BackupRead::Complete || !FitsTable(contents))
        return 0;
    FUZZ_REQUIRE(contents.directory.has_value());

    EntryTable table(UnboundedTableCapacity);
    for (const BackupEntry& listed : contents.entries) {
        FileEntry entry { .Date = listed.words.date, .Time = listed.words.time };
        std::memcpy(entry.Name, listed.name.data(), listed.name.size());
        table.Add(entry);
    }
    const std::string written = FormatBackupFile(*contents.directory, table, static_cast<int>(contents.entries.size()));
    const BackupContents again = ParseBackupFile(written);
    FUZZ_REQUIRE(again.state == BackupRead::Complete);
    FUZZ_REQUIRE(again.directory == contents.directory);
    FUZZ_REQUIRE(SameEntries(again.entries, contents.entries));
    FUZZ_REQUIRE(again.trailerState == TrailerRead::Absent);

    // Anything after the entries, the input itself for one, leaves them as they read.
    const BackupContents followed = ParseBackupFile(written + std::string(fuzz::Text(data, size)));
    FUZZ_REQUIRE(followed.state == BackupRead::Complete);
    FUZZ_REQUIRE(SameEntries(followed.entries, contents.entries));
    CheckTrailer(followed);

    if (contents.trailerState != TrailerRead::Complete)
        return 0;
    const BackupContents exact = ParseBackupFile(written + FormatBackupTrailer(contents.exactTimes));
    FUZZ_REQUIRE(exact.trailerState == TrailerRead::Complete);
    FUZZ_REQUIRE(exact.exactTimes == contents.exactTimes);
    FUZZ_REQUIRE(SameEntries(exact.entries, contents.entries));
    return 0;
}
