// The reader of the backup file zarvo.log. A complete file whose names fit the table, written
// back from what was read, reads the same; a damaged one keeps only what came before the damage.
#include "FuzzSupport.h"
#include "stamping/BackupFormat.h"
#include <cstring>
#include <memory>

using namespace zarvo;

namespace {

bool FitsTable(const BackupContents& contents)
{
    if (contents.entries.size() > static_cast<size_t>(MaxEntries))
        return false;
    for (const BackupEntry& entry : contents.entries)
        if (entry.name.size() >= sizeof FileEntry::Name)
            return false;
    return true;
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
    if (contents.state != BackupRead::Complete || !FitsTable(contents))
        return 0;
    FUZZ_REQUIRE(contents.directory.has_value());

    auto table = std::make_unique<EntryTable>();
    for (size_t i = 0; i < contents.entries.size(); ++i) {
        const BackupEntry& entry = contents.entries[i];
        std::memcpy((*table)[i].Name, entry.name.data(), entry.name.size());
        (*table)[i].Date = entry.words.date;
        (*table)[i].Time = entry.words.time;
    }
    const std::string written = FormatBackupFile(*contents.directory, *table, static_cast<int>(contents.entries.size()));
    const BackupContents again = ParseBackupFile(written);
    FUZZ_REQUIRE(again.state == BackupRead::Complete);
    FUZZ_REQUIRE(again.directory == contents.directory);
    FUZZ_REQUIRE(SameEntries(again.entries, contents.entries));
    return 0;
}
