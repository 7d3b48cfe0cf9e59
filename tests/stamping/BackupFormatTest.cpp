#include "tests/support/DosWords.h"
#include "tests/support/FakeMainWindow.h"
#include "stamping/BackupFormat.h"
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

using namespace std::string_literals;

const std::string Header = "Zarvo Log File\0\0\0\0\0\0\0"s
                           "2.02\r\n";

EntryTable TableOf(const std::vector<BackupEntry>& entries)
{
    EntryTable table(UnboundedTableCapacity);
    for (const BackupEntry& listed : entries) {
        FileEntry entry { .Date = listed.words.date, .Time = listed.words.time };
        std::strncpy(entry.Name, listed.name.c_str(), sizeof entry.Name - 1);
        table.Add(entry);
    }
    return table;
}

std::string WithLfLineEnds(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

TEST(BackupFormat, ReadmeExampleByteForByte)
{
    EntryTable table = TableOf({ { "readme.txt", Words(1996, 3, 15, 14, 30, 0) } });

    EXPECT_EQ(FormatBackupFile("c:\\work\\src", table, 1),
        Header
            + "c:\\work\\src\r\n1\r\nreadme.txt\0"s
              "8303\0"s
              "29632\r\n");
}

TEST(BackupFormat, EmptyListIsThreeLines)
{
    EntryTable table;
    EXPECT_EQ(FormatBackupFile("c:", table, 0), Header + "c:\r\n0\r\n");
}

const std::vector<BackupEntry> SomeEntries {
    { "readme.txt", Words(1996, 3, 15, 14, 30, 0) },
    { "a", DosDateTime { 0, 0 } },
    { "zz~1.doc", DosDateTime { 65535, 65535 } },
    { "readme.txt", Words(2107, 12, 31, 23, 59, 58) },
};

TEST(BackupFormat, ReadsBackWhatItWroteWithEitherLineEnd)
{
    EntryTable table = TableOf(SomeEntries);
    std::string directory = "c:\\" + std::string(200, 'd'); // longer than any old buffer
    std::string written = FormatBackupFile(directory, table, static_cast<int>(SomeEntries.size()));
    for (const auto& bytes : { written, WithLfLineEnds(written) }) {
        SCOPED_TRACE(bytes.size());
        BackupContents contents = ParseBackupFile(bytes);
        EXPECT_EQ(contents.state, BackupRead::Complete);
        EXPECT_EQ(contents.directory, directory);
        ASSERT_EQ(contents.entries.size(), SomeEntries.size());
        for (size_t i = 0; i < SomeEntries.size(); ++i) {
            EXPECT_EQ(contents.entries[i].name, SomeEntries[i].name);
            EXPECT_EQ(contents.entries[i].words, SomeEntries[i].words);
        }
    }
}

TEST(BackupFormat, DamageEndsTheReadingAndKeepsWhatCameBefore)
{
    const std::string top = Header + "c:\\work\r\n";
    const std::string one = "a.txt\0"s
                            "8303\0"s
                            "29632\r\n";
    const struct {
        const char* name;
        std::string bytes;
        bool hasDirectory;
        size_t entriesRead;
    } cases[] = {
        { "empty file", "", false, 0 },
        { "header only", Header, false, 0 },
        { "directory without line end", Header + "c:\\work", false, 0 },
        { "no count", top, true, 0 },
        { "count not a number", top + "x\r\n" + one, true, 0 },
        { "count followed by text", top + "1 x\r\n" + one, true, 0 },
        { "negative count", top + "-1\r\n", true, 0 },
        { "count too large for 16 bits", top + "40000\r\n" + one, true, 0 },
        { "fewer entries than counted", top + "3\r\n" + one + one, true, 2 },
        { "cut inside an entry",
            top + "2\r\n" + one
                + "b.txt\0"s
                  "83",
            true, 1 },
        { "last entry cut inside its date word",
            top
                + "1\r\na.txt\0"s
                  "83",
            true, 0 },
        { "last entry cut after its date word",
            top
                + "1\r\na.txt\0"s
                  "8303\0"s,
            true, 0 },
        { "last entry cut inside its name", top + "2\r\n" + one + "b.t", true, 1 },
        { "an earlier line without its line end",
            top + "2\r\n"
                + "a.txt\0"s
                  "8303\0"s
                  "29632",
            true, 0 },
        { "count without line end, entries counted", top + "1", true, 0 },
        { "entry without separators", top + "2\r\n" + one + "b.txt 8303 29632\r\n", true, 1 },
        { "entry with a third separator",
            top
                + "1\r\na.txt\0"s
                  "1\0"s
                  "2\0"s
                  "3\r\n",
            true, 0 },
        { "empty name",
            top + "2\r\n" + one
                + "\0"s
                  "8303\0"s
                  "29632\r\n",
            true, 1 },
        { "date not a number",
            top
                + "1\r\na.txt\0"s
                  "x\0"s
                  "29632\r\n",
            true, 0 },
        { "time above 65535",
            top
                + "1\r\na.txt\0"s
                  "8303\0"s
                  "65536\r\n",
            true, 0 },
        { "negative date",
            top
                + "1\r\na.txt\0"s
                  "-1\0"s
                  "29632\r\n",
            true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackupContents contents = ParseBackupFile(c.bytes);
        EXPECT_EQ(contents.state, BackupRead::Damaged);
        EXPECT_EQ(contents.directory.has_value(), c.hasDirectory);
        EXPECT_EQ(contents.entries.size(), c.entriesRead);
        for (const auto& entry : contents.entries)
            EXPECT_EQ(entry.name, "a.txt");
    }
}

// A file whose last line lost its line end (as an editor saves it) is whole.
TEST(BackupFormat, TheLastLineNeedsNoLineEnd)
{
    const std::string top = Header + "c:\\work\r\n";
    const std::string one = "a.txt\0"s
                            "8303\0"s
                            "29632";
    const struct {
        const char* name;
        std::string bytes;
        size_t entries;
    } cases[] = {
        { "one entry, no line end", top + "1\r\n" + one, 1 },
        { "one entry, LF line ends, no final one", WithLfLineEnds(top) + "1\n" + one, 1 },
        { "one entry, only the CR", top + "1\r\n" + one + "\r", 1 },
        { "two entries, no final line end", top + "2\r\n" + one + "\r\n" + one, 2 },
        { "nothing counted, no line end after the count", top + "0", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackupContents contents = ParseBackupFile(c.bytes);
        EXPECT_EQ(contents.state, BackupRead::Complete);
        EXPECT_EQ(contents.directory, "c:\\work");
        ASSERT_EQ(contents.entries.size(), c.entries);
        for (const auto& entry : contents.entries) {
            EXPECT_EQ(entry.name, "a.txt");
            EXPECT_EQ(entry.words, (DosDateTime { 29632, 8303 }));
        }
    }
}

TEST(BackupFormat, LinesAfterTheCountedEntriesAreNotRead)
{
    std::string bytes = Header
        + "c:\\work\r\n1\r\na.txt\0"s
          "8303\0"s
          "29632\r\nanything else";
    BackupContents contents = ParseBackupFile(bytes);
    EXPECT_EQ(contents.state, BackupRead::Complete);
    EXPECT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.trailerState, TrailerRead::Damaged); // not a trailer, and not one entry less
}

TEST(BackupFormat, TrailerLineEscapesEveryByteUpToTheBlankAndTheBackslash)
{
    const ExactTime record { "a b\\\r\n\x7f\xc3\xa9", -1, 5 };

    EXPECT_EQ(FormatBackupTrailer({ &record, 1 }), "Zarvo Exact Times\r\na\\x20b\\x5c\\x0d\\x0a\\x7f\xc3\xa9 -1 5\r\n");
}

// Whatever bytes a host name holds, the trailer gives them back, and the entries before it read
// as they do without one.
TEST(BackupFormat, TrailerKeepsEveryHostNameWholeAndTheEntriesAsTheyWere)
{
    const std::vector<ExactTime> records {
        { "Holiday Photo 2024.jpg", 1729989000, 999999999 },
        { "tab\there", 0, 0 },
        { "cr\rlf\n", -86400, 1 },
        { "back\\slash\\x41", 253402300799, 123456789 },
        { " leading and trailing ", 1, 2 },
        { "\x01\x7f\xff", 3, 4 },
        { std::string(MaxHostNameBytes, '\n'), 5, 6 },
    };
    std::vector<BackupEntry> entries;
    for (size_t i = 0; i < records.size(); ++i)
        entries.push_back({ "f" + std::to_string(i) + ".txt", Words(1996, 3, 15, 14, 30, 0) });
    const std::string old = FormatBackupFile("c:\\work", TableOf(entries), static_cast<int>(entries.size()));
    const std::string whole = old + FormatBackupTrailer(records);
    const BackupContents before = ParseBackupFile(old);
    for (const auto& bytes : { whole, WithLfLineEnds(whole), whole.substr(0, whole.size() - 2) }) {
        SCOPED_TRACE(bytes.size());
        BackupContents contents = ParseBackupFile(bytes);
        EXPECT_EQ(contents.state, BackupRead::Complete);
        EXPECT_EQ(contents.trailerState, TrailerRead::Complete);
        EXPECT_EQ(contents.exactTimes, records);
        ASSERT_EQ(contents.entries.size(), before.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(contents.entries[i].name, before.entries[i].name);
            EXPECT_EQ(contents.entries[i].words, before.entries[i].words);
        }
    }
    EXPECT_EQ(before.trailerState, TrailerRead::Absent);
}

}
}
