/*
 * Drives a Catalogue against a fake list, status line and cursor, checking what it shows on them
 * without reading a directory. A test fills the table by hand, then orders it or picks a sort,
 * which rebuilds the list from the table. Selected numbers are positions in that table, so what
 * they pick depends on the order last applied.
 */
#include "Entries.h"
#include "catalogue/Catalogue.h"
#include "platform/dos/DosDateTime.h"
#include "tests/support/Fakes.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using test::MakeEntry;

// A catalogue over scripted window parts, its table filled by hand.
class CatalogueTest : public testing::Test {
protected:
    test::FakeFileList list;
    test::FakeStatusLine status;
    test::FakeCursor cursor;
    // Declared after the three fakes, since members are built in order and it is handed them on
    // construction.
    Catalogue catalogue { list, status, cursor };

    // Replaces the table only; the list stays as it was until OrderCatalogue runs.
    void Fill(std::initializer_list<FileEntry> entries)
    {
        catalogue.Table.Clear();
        for (const auto& e : entries)
            catalogue.Table.Add(e);
    }
};

TEST_F(CatalogueTest, ListLineShowsNameSizeDateAndAttributes)
{
    auto readme = MakeEntry("README.TXT", 1234, PackDosDate(1996, 7, 4), PackDosTime(23, 45, 30));
    readme.Attrib = 0x21;
    // Size 1234 is grouped as 1,234, but the nine digits of 100000000 are shown without commas;
    // time 0 reads as 12:00:00 am.
    Fill({ readme, MakeEntry("BIG.DAT", 100000000, PackDosDate(2000, 1, 1), 0) });
    catalogue.OrderCatalogue(2);
    ASSERT_EQ(list.lines.size(), 2u);
    EXPECT_EQ(list.lines[0], "big.dat 100000000 01/01/00    12:00:00 am    ");
    EXPECT_EQ(list.lines[1], "readme.txt 1,234 07/04/96    11:45:30 pm    ra");
    // The table keeps the lower-cased names; Ext keeps the case of the search.
    EXPECT_STREQ(catalogue.Table[1].Name, "readme.txt");
    EXPECT_STREQ(catalogue.Table[1].Ext, ".TXT");
}

TEST_F(CatalogueTest, RefillLeavesNothingSelectedAndRestoresTheCursor)
{
    struct Case {
        const char* name;
        int count;
        size_t lines;
    };
    const Case cases[] = { { "empty", 0, 0 }, { "one entry", 1, 1 }, { "three entries", 3, 3 } };
    Fill({ MakeEntry("C.TXT", 3), MakeEntry("A.TXT", 1), MakeEntry("B.TXT", 2) });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover line and selection show that even a count of 0 empties the list and resets
        // the status.
        list.lines = { "stale line" };
        list.selected = { 0 };
        // Waits add up across the cases, so each expects one more than before.
        int waits = cursor.waits;
        catalogue.OrderCatalogue(c.count);
        EXPECT_EQ(list.lines.size(), c.lines);
        EXPECT_EQ(status.Text(StatusField::Selection), "Selected 0 Files ( 0 Bytes )");
        EXPECT_EQ(catalogue.SelectedBytesText, "0");
        EXPECT_EQ(cursor.waits, waits + 1);
        EXPECT_FALSE(cursor.waiting);
    }
}

TEST_F(CatalogueTest, SelectionStatusSumsTheSelectedEntries)
{
    struct Case {
        const char* name;
        std::vector<int> selected;
        const char* field;
        const char* bytes;
    };
    // KB and GB count in thousands: 1234 bytes give 1.23 KB. The last case adds 3000000000 and
    // 2000000000, a sum too large for 32 bits.
    const Case cases[] = {
        { "none", {}, "Selected 0 Files ( 0 Bytes )", "0" },
        { "one", { 0 }, "Selected 1 File ( 1.23 KB )", "1,234" },
        { "two", { 0, 2 }, "Selected 2 Files ( 1.73 KB )", "1,734" },
        { "over 4 GB", { 1, 3 }, "Selected 2 Files ( 5.00 GB )", "5000000000" },
    };
    Fill({ MakeEntry("A", 1234), MakeEntry("B", 3000000000LL), MakeEntry("C", 500), MakeEntry("D", 2000000000) });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.selected = c.selected;
        catalogue.ShowSelectionStatus();
        EXPECT_EQ(status.Text(StatusField::Selection), c.field);
        EXPECT_EQ(catalogue.SelectedBytesText, c.bytes);
    }
}

TEST_F(CatalogueTest, ChoosingTheOrderAlreadySetDoesNotRebuild)
{
    Fill({ MakeEntry("B", 1), MakeEntry("A", 2) });
    // Two flags are set at once. Picking Name, already set, must leave the list and its selection
    // alone yet end with Size clear.
    catalogue.Sort = { 1, 0, 1, 0 }; // as a settings file may leave it
    catalogue.OrderCatalogue(2);
    list.selected = { 1 };
    int clears = list.clears;
    catalogue.SortCommand(SortKey::Name);
    EXPECT_EQ(list.clears, clears);
    EXPECT_EQ(list.selected, std::vector<int> { 1 });
    EXPECT_EQ(catalogue.Sort.SortByName, 1);
    EXPECT_EQ(catalogue.Sort.SortBySize, 0);
}

TEST_F(CatalogueTest, ChoosingAnotherOrderReordersWithoutScanning)
{
    Fill({ MakeEntry("A", 1), MakeEntry("B", 2), MakeEntry("C", 3) });
    catalogue.OrderCatalogue(3);
    list.selected = { 0 };
    catalogue.SortCommand(SortKey::Size);
    // One clear comes from OrderCatalogue and one from the sort; the largest, C with 3 bytes, now
    // leads.
    EXPECT_EQ(list.clears, 2);
    ASSERT_EQ(list.lines.size(), 3u);
    EXPECT_EQ(list.lines[0].substr(0, 2), "c ");
    EXPECT_EQ(status.Text(StatusField::Selection), "Selected 0 Files ( 0 Bytes )");
    EXPECT_EQ(catalogue.Sort.SortByName, 0);
    EXPECT_EQ(catalogue.Sort.SortBySize, 1);
    // The totals field belongs to the scan; a re-order leaves it alone.
    EXPECT_TRUE(status.totalsHistory.empty());
}

TEST_F(CatalogueTest, ViewAllFilesFlipsAndRequestsARefresh)
{
    test::FakeRefresh refresh;
    catalogue.ToggleViewAll(refresh);
    EXPECT_EQ(catalogue.ViewAllFiles, 1);
    catalogue.ToggleViewAll(refresh);
    EXPECT_EQ(catalogue.ViewAllFiles, 0);
    EXPECT_EQ(refresh.requests, 2);
    // 5 must go to 0: flipping only the lowest bit would give 4, which still counts as set.
    catalogue.ViewAllFiles = 5; // any non-zero value read from a file
    catalogue.ToggleViewAll(refresh);
    EXPECT_EQ(catalogue.ViewAllFiles, 0);
}

}
}
