/*
 * Scans real files in a temporary directory with a Catalogue wired to fake window parts, then
 * reads the outcome back from the fake list's lines, the totals on the status line and the
 * catalogue's own Table, LastScan and Snapshot. Patterns, sort flags and the view-all switch are
 * set before ScanDirectory, which works by their values at that moment. Several tests scan
 * repeatedly with one catalogue, so a scan has to replace the lines of the one before. The last
 * test makes a single host call fail between two good scans.
 */
#include "catalogue/Catalogue.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDateTime.h"
#include "tests/support/Fakes.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Real files in a fresh current directory, listed through scripted window parts.
class ScanTest : public testing::Test {
protected:
    test::TempDirectory dir;
    test::FakeFileList list;
    test::FakeStatusLine status;
    test::FakeCursor cursor;
    // Declared last because members are built in order of declaration and destroyed in reverse:
    // the catalogue writes to the three parts above, so they must exist before it and outlive it.
    Catalogue catalogue { list, status, cursor };

    // Cuts each line at its first blank, so "readme.txt 1,234 ..." gives "readme.txt". This works
    // because the listed short names hold no blanks.
    std::vector<std::string> ListedNames() const
    {
        std::vector<std::string> names;
        for (const auto& line : list.lines)
            names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    std::string Totals() const { return status.Text(StatusField::Totals); }
};

TEST_F(ScanTest, PatternListDecidesWhatIsListedAndCounted)
{
    // The sizes are chosen so that the totals tell which files were counted, with a KB of 1000
    // bytes: a, b and c make 3500, shown as 3.50 KB. With a and b counted twice the sum is 6000 +
    // 500 + 12 + 1 = 6513, shown as 6.51 KB.
    dir.MakeFile("a.txt", 1000);
    dir.MakeFile("b.txt", 2000);
    dir.MakeFile("c.doc", 500);
    dir.MakeFile("d.exe", 12);
    dir.MakeFile("abcdefgh.txt", 1);
    struct Case {
        const char* patterns;
        std::vector<std::string> names;
        const char* totals;
    };
    // An empty list, or one of separators alone, matches nothing rather than everything. Blanks
    // around a pattern are dropped, case is ignored, and the order of the patterns does not change
    // the order of the lines.
    const Case cases[] = {
        { "", {}, "Total 0 Files ( 0 Bytes )" },
        { ";;", {}, "Total 0 Files ( 0 Bytes )" },
        { "*.exe", { "d.exe" }, "Total 1 File ( 12 Bytes )" },
        { "?.txt;*.doc", { "a.txt", "b.txt", "c.doc" }, "Total 3 Files ( 3.50 KB )" },
        { " *.txt ; *.doc ", { "a.txt", "abcdefgh.txt", "b.txt", "c.doc" }, "Total 4 Files ( 3.50 KB )" },
        // A file that two patterns match is listed and counted twice.
        { "?.TXT;*.*", { "a.txt", "a.txt", "abcdefgh.txt", "b.txt", "b.txt", "c.doc", "d.exe" },
            "Total 7 Files ( 6.51 KB )" },
        { "*.exe;ABCDEFGH.TXT", { "abcdefgh.txt", "d.exe" }, "Total 2 Files ( 13 Bytes )" },
        { "ABCDEFGH.TXT;*.exe", { "abcdefgh.txt", "d.exe" }, "Total 2 Files ( 13 Bytes )" },
        // Entries are bare names of the current directory: masks with a path match nothing.
        { "..\\work\\*.*", {}, "Total 0 Files ( 0 Bytes )" },
        { "./*.txt;C:*.txt;/*.txt", {}, "Total 0 Files ( 0 Bytes )" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patterns);
        catalogue.PatternList = c.patterns;
        EXPECT_TRUE(catalogue.ScanDirectory().ok());
        EXPECT_EQ(ListedNames(), c.names);
        EXPECT_EQ(Totals(), c.totals);
    }
}

// A pattern too long to search for is refused whole: cut at 12, its rest became patterns
// of their own ("*.*" of "holiday-pics-*.*") and listed every file.
TEST_F(ScanTest, APatternPastTwelveCharactersListsNothing)
{
    dir.MakeFile("holiday-pics-1.jpg", 10);
    dir.MakeFile("notes.txt", 10);
    // The pattern is 16 characters long. In the second list "*.txt" would match notes.txt, so the
    // empty list shows that one refused pattern voids the whole scan, not just its own matches.
    for (const char* patterns : { "holiday-pics-*.*", "*.txt;holiday-pics-*.*" }) {
        SCOPED_TRACE(patterns);
        catalogue.PatternList = patterns;
        EXPECT_EQ(catalogue.ScanDirectory().error(), DosError::InvalidParameter);
        EXPECT_TRUE(list.lines.empty());
        EXPECT_EQ(catalogue.LastScan.state, ScanState::Failed);
        EXPECT_EQ(catalogue.LastScan.refusedPattern, "holiday-pics-*.*");
    }
}

TEST_F(ScanTest, ExtensionIsTakenFromTheSearchName)
{
    dir.MakeFile("readme", 1);
    dir.MakeFile("a.b", 1);
    dir.MakeFile("Long File Name.html", 1);
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    ASSERT_EQ(list.LineCount(), 3);
    // Keyed by name because the position in Table depends on the sort. The alias of the long name
    // is not spelled out here, so it is found below as the key that is neither of the other two.
    std::map<std::string, std::string> extOf;
    for (int i = 0; i < 3; ++i)
        extOf[catalogue.Table[static_cast<size_t>(i)].Name] = catalogue.Table[static_cast<size_t>(i)].Ext;
    EXPECT_EQ(extOf["readme"], ".!!!");
    EXPECT_EQ(extOf["a.b"], ".B");
    // The alias of a long name has no extension when the host one is longer than three.
    ASSERT_EQ(extOf.size(), 3u);
    for (const auto& [name, ext] : extOf) {
        if (name != "readme" && name != "a.b") {
            EXPECT_EQ(ext, ".!!!") << name;
        }
    }
    // Table keeps names in lower case but extensions in upper case, and code that compares either
    // has to match that.
    for (const auto& [name, ext] : extOf) {
        SCOPED_TRACE(name);
        for (char ch : name)
            EXPECT_FALSE(ch >= 'A' && ch <= 'Z');
        for (char ch : ext)
            EXPECT_FALSE(ch >= 'a' && ch <= 'z');
    }
}

TEST_F(ScanTest, ViewAllFilesAddsHiddenAndSystemFilesButNeverDirectories)
{
    const DosDateTime when { 0, PackDosDate(1996, 7, 4) };
    dir.MakeFile("plain.txt", 1);
    dir.MakeFile("locked.txt", 1, when, AttrReadOnly | AttrArchive);
    dir.MakeFile("hidden.txt", 1, when, AttrHidden);
    dir.MakeFile("system.sys", 1, when, AttrSystem);
    dir.MakeFile(".profile", 1);
    dir.MakeDirectory("subdir");
    // A directory that looks like a text file: its extension must not get it listed among the
    // files.
    dir.MakeDirectory("sub.txt");
    const std::vector<std::string> normal { "locked.txt", "plain.txt" };
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    EXPECT_EQ(ListedNames(), normal);

    test::FakeRefresh refresh;
    catalogue.ToggleViewAll(refresh);
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    // Five are the four names checked below and .profile, which the host hides by its leading dot
    // and which is checked by the count alone.
    auto all = ListedNames();
    EXPECT_EQ(all.size(), 5u);
    for (const char* name : { "hidden.txt", "system.sys", "locked.txt", "plain.txt" })
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;
    EXPECT_EQ(std::find(all.begin(), all.end(), "subdir"), all.end());

    catalogue.ToggleViewAll(refresh);
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    EXPECT_EQ(ListedNames(), normal);
}

TEST_F(ScanTest, ListLineOfARealFile)
{
    // 23:45:30 becomes 11:45:30 pm and the two attributes become "ra". The seconds are even
    // because DOS times count in steps of two.
    dir.MakeFile("README.TXT", 1234, { PackDosTime(23, 45, 30), PackDosDate(1996, 7, 4) }, AttrReadOnly | AttrArchive);
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    ASSERT_EQ(list.LineCount(), 1);
    EXPECT_EQ(list.lines[0], "readme.txt 1,234 07/04/96    11:45:30 pm    ra");
}

TEST_F(ScanTest, NameOrderFollowsTheCaseOfTheTable)
{
    dir.MakeFile("ab.txt", 1);
    dir.MakeFile("a_b.txt", 1);
    // The underscore (0x5F) sorts after upper-case letters and before lower-case ones. Compared as
    // AB and A_B, B (0x42) comes first; compared as ab and a_b, the underscore comes before b
    // (0x62). So the scan's order is that of upper-case names, and a later sort's order that of
    // the lower-case names in Table.
    const std::vector<std::string> afterScan { "ab.txt", "a_b.txt" };
    const std::vector<std::string> afterReorder { "a_b.txt", "ab.txt" };
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    EXPECT_EQ(ListedNames(), afterScan);
    catalogue.SortCommand(SortKey::Type);
    catalogue.SortCommand(SortKey::Name);
    EXPECT_EQ(ListedNames(), afterReorder);
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    EXPECT_EQ(ListedNames(), afterScan);
}

TEST_F(ScanTest, MoreMatchesThanTheTableHoldsAreCountedAndSaidSo)
{
    // One file more than the table holds: f0000 to f1024. The zero padding makes byte order equal
    // number order, so the file left out is known to be f1024.
    for (int n = 0; n < WindowTableCapacity + 1; ++n) {
        char name[24]; // room for any int
        std::snprintf(name, sizeof name, "f%04d.dat", n);
        dir.MakeFile(name, 1000);
    }
    catalogue.Sort = { 0, 0, 0, 0 }; // search order: the host names in byte order
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    ASSERT_EQ(list.LineCount(), WindowTableCapacity);
    EXPECT_EQ(list.lines.front().substr(0, 9), "f0000.dat");
    EXPECT_EQ(list.lines.back().substr(0, 9), "f1023.dat");
    EXPECT_EQ(Totals(), "Total 1024 of 1025 Files ( 1.02 MB )");
    EXPECT_EQ(catalogue.LastScan.leftOut, std::vector<std::string> { "F1024.DAT" });

    // Matches f1000 to f1024, 25 files of 1000 bytes, which fit the table. The names left out by
    // the scan before must be gone from LastScan.
    catalogue.PatternList = "F1*.DAT";
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    EXPECT_EQ(Totals(), "Total 25 Files ( 25.0 KB )");
    EXPECT_TRUE(catalogue.LastScan.leftOut.empty());
}

struct ScanFault {
    const char* label;
    HostCall call;
    uint64_t after; // calls of that kind that work first
};

// GoogleTest finds this through the parameter's namespace and prints the label instead of the raw
// bytes of the struct.
void PrintTo(const ScanFault& c, std::ostream* out)
{
    *out << c.label;
}

class FailedScan : public ScanTest, public testing::WithParamInterface<ScanFault> {};

// A directory read in part lists nothing and says so, so that no command acts on a part
// that passes for the whole.
TEST_P(FailedScan, ListsNothingAndSaysWhy)
{
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        dir.MakeFile(name, 1);
    // Fills the list first, so that the empty list after the failure proves the old lines were
    // removed and not merely that none were added.
    ASSERT_TRUE(catalogue.ScanDirectory().ok());
    ASSERT_EQ(list.LineCount(), 3);
    test::FailHostCalls({ CallBit(GetParam().call), EIO, 1, GetParam().after });

    DosStatus scanned = catalogue.ScanDirectory();
    // Asserted before the other checks: unless the fault was really met once, the results below
    // would say nothing about it.
    ASSERT_EQ(test::EndHostFault(), 1u);

    EXPECT_EQ(scanned.error(), DosError::GeneralFailure);
    EXPECT_EQ(catalogue.LastScan.state, ScanState::Failed);
    // Even a failed scan records the DOS directory it was for, a drive letter followed by ":\\".
    EXPECT_EQ(catalogue.LastScan.directory.substr(1, 2), ":\\");
    EXPECT_EQ(list.LineCount(), 0);
    EXPECT_EQ(catalogue.Snapshot.Entries().size(), 0u);

    // The failure must leave nothing behind: the same catalogue lists all three files once the
    // host calls work again.
    EXPECT_TRUE(catalogue.ScanDirectory().ok());
    EXPECT_EQ(catalogue.LastScan.state, ScanState::Complete);
    EXPECT_EQ(list.LineCount(), 3);
}

// The last number counts the calls that succeed first, so 0 fails the first open, 1 the second
// directory read and 2 the third status call, the latter two after the scan has begun to gather
// entries.
INSTANTIATE_TEST_SUITE_P(Table, FailedScan,
    testing::Values(ScanFault { "OpeningTheDirectory", HostCall::Open, 0 },
        ScanFault { "ReadingPartWay", HostCall::ReadDir, 1 }, ScanFault { "OneEntrysStatus", HostCall::FstatAt, 2 }),
    [](const auto& info) { return std::string(info.param.label); });

}
}
