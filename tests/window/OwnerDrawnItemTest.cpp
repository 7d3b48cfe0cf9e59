// What each owner-drawn item shows, worked out without a display.
#include "window/FileListMenu.h"
#include "window/ListOrder.h"
#include "window/OwnerDrawnItem.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Serves both line-splitting suites below. The fixtures are separate classes because each splitter
// needs its own test body and its own list of cases, while the expected parts have the same form.
struct SplitCase {
    // Also becomes the suffix of the generated test name, so it must be unique within its list and
    // hold only characters that can stand in an identifier, with no blanks.
    const char* name;
    const char* line;
    ListLineParts parts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SplitCase. A failing case is then reported by its name instead of a dump of its bytes.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class SplitListLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitListLineTest, NameSizeAndTheWholeRest)
{
    EXPECT_EQ(SplitListLine(GetParam().line), GetParam().parts);
}

class SplitLongNameLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLongNameLineTest, NameSizeAndTheWholeRest)
{
    EXPECT_EQ(SplitLongNameLine(GetParam().line), GetParam().parts);
}

// Here the first blank ends the name. In "LongPartsCut" the parts have 16, 19 and 34 characters
// and come back with 13, 15 and 31, keeping their beginnings. A line with fewer parts leaves the
// later ones empty.
INSTANTIATE_TEST_SUITE_P(Lines, SplitListLineTest,
    testing::Values(
        // The rest keeps the blanks between date, time and attributes.
        SplitCase { "AsBuilt", "readme.txt 1,234 07/04/96    11:45:30 pm    a",
            { "readme.txt", "1,234", "07/04/96    11:45:30 pm    a" } },
        SplitCase { "BlanksBeforeTheRestSkipped", "a.b 0      01/01/80    12:00:00 am   ",
            { "a.b", "0", "01/01/80    12:00:00 am   " } },
        SplitCase { "NameOnly", "x", { "x", "", "" } }, SplitCase { "Empty", "", { "", "", "" } },
        // Longer parts than the columns are laid out for are cut.
        SplitCase { "LongPartsCut", "abcdefghijklmnop 1234567890123456789 0123456789012345678901234567890123",
            { "abcdefghijklm", "123456789012345", "0123456789012345678901234567890" } }),
    [](const auto& info) { return std::string(info.param.name); });

// No text measure is passed here, so the columns stand at their fixed places. The box edges follow
// from the item size: the texts end 2 pixels before the right edge, at 398 for a width of 400.
TEST(FileListItemTest, SelectedTakesTheSecondPageCellAndTheColumnsStandWhereTheyShould)
{
    const OwnerDrawnItem selected
        = FileListItem("zarvo.exe 12,345 07/04/96    11:45:30 pm    a", ItemSelection::Selected, { 400, 16 });
    EXPECT_EQ(selected.background, ItemBackground::FilledWithKeyReplaced);
    EXPECT_EQ(selected.selection, ItemSelection::Selected);
    EXPECT_EQ(selected.cell, (PictureCell { "Page", 12, 0, { 2, 2, 14, 14 } }));
    // ASSERT rather than EXPECT, since the lines after it index the vector and must not run when
    // it is shorter.
    ASSERT_EQ(selected.texts.size(), 3u);
    EXPECT_EQ(selected.texts[0], (ItemText { "zarvo.exe", { 17, 1, 398, 16 }, TextAlignment::Left }));
    EXPECT_EQ(selected.texts[1], (ItemText { "12,345", { 106, 1, 200, 16 }, TextAlignment::Right }));
    EXPECT_EQ(
        selected.texts[2], (ItemText { "07/04/96    11:45:30 pm    a", { 196, 1, 398, 16 }, TextAlignment::Left }));

    // In a list narrower than 400 the size still reaches the rest's column, never cut to its last digits.
    const OwnerDrawnItem narrow = FileListItem("big.bin 2,500,000 x", ItemSelection::NotSelected, { 324, 16 });
    // The right edge is 192, which is 4 pixels before the rest's fixed column at 196. With the
    // font's widths passed in, the same item width of 324 gives 163 instead, as "RestMovedLeft"
    // shows further down.
    EXPECT_EQ(narrow.texts[1], (ItemText { "2,500,000", { 106, 1, 192, 16 }, TextAlignment::Right }));

    const OwnerDrawnItem plain = FileListItem("a 1 x", ItemSelection::NotSelected, { 400, 16 });
    EXPECT_EQ(plain.cell.sourceX, 0);
    EXPECT_EQ(plain.selection, ItemSelection::NotSelected);
}

// With the font's widths (5 pixels a character here, the widest rest 31 characters): the
// columns as laid out where the rest fits, the rest moved left until it ends inside the item
// where it does not, and the size, right aligned before it, reaching left as far as it needs.
struct ColumnCase {
    const char* name;
    int width;
    const char* line;
    ItemBox size;
    ItemBox rest;
};

class FileListColumnsTest : public testing::TestWithParam<ColumnCase> {};

// Besides the exact boxes, two general rules are checked for each case, so a new row with wrongly
// worked-out boxes still fails if the rest could run past the edge or the size would be cut.
TEST_P(FileListColumnsTest, TheWidestRestEndsInsideTheItemAndNoSizeIsCut)
{
    const ColumnCase& c = GetParam();
    // Takes the place of a real font, so the expected boxes can be worked out by hand: "12,345"
    // measures 30 pixels.
    const auto fiveEach = [](std::string_view text) { return 5 * static_cast<int>(text.size()); };
    const OwnerDrawnItem item = FileListItem(c.line, ItemSelection::NotSelected, { c.width, 16 }, fiveEach);
    ASSERT_EQ(item.texts.size(), 3u);
    // The name box runs to the right edge whatever the other columns do; it is not narrowed to end
    // before the size.
    EXPECT_EQ(item.texts[0].box, (ItemBox { 17, 1, c.width - 2, 16 }));
    EXPECT_EQ(item.texts[1].box, c.size);
    EXPECT_EQ(item.texts[2].box, c.rest);
    // Uses the widest possible rest, 31 characters or 155 pixels, not the text of this line, so
    // that the column stands at the same place in all rows of a list.
    EXPECT_LE(item.texts[2].box.left + 5 * 31, c.width - 2);
    EXPECT_GE(item.texts[1].box.right - item.texts[1].box.left, fiveEach(item.texts[1].text));
}

// The widest rest needs 155 pixels. At width 353 it ends at 196 + 155 = 351, exactly the limit. At
// 324 it must start at 322 - 155 = 167, and the size ends 4 before that, at 163. At 300 the size
// ends at 139; from 106 that leaves 33 pixels, but its 12 characters need 60, so its left edge
// moves to 79.
INSTANTIATE_TEST_SUITE_P(Widths, FileListColumnsTest,
    testing::Values(ColumnCase { "RoomForAll", 400, "zarvo.exe 12,345 07/04/96    11:45:30 pm    a",
                        { 106, 1, 200, 16 }, { 196, 1, 398, 16 } },
        ColumnCase { "JustRoom", 353, "zarvo.exe 12,345 07/04/96    11:45:30 pm    a", { 106, 1, 192, 16 },
            { 196, 1, 351, 16 } },
        ColumnCase { "RestMovedLeft", 324, "big.dat 1234567890 07/04/96    11:45:30 pm    rhsa", { 106, 1, 163, 16 },
            { 167, 1, 322, 16 } },
        ColumnCase { "SizeReachesLeft", 300, "big.dat 123456789012 07/04/96    11:45:30 pm    rhsa", { 79, 1, 139, 16 },
            { 143, 1, 298, 16 } }),
    [](const auto& info) { return std::string(info.param.name); });

// A line that begins with a host name: the name is all before the size, blanks and all.
INSTANTIATE_TEST_SUITE_P(LongNameLines, SplitLongNameLineTest,
    testing::Values(SplitCase { "BlanksInTheName", "Holiday Photo 2024.jpg 2,500,000 07/04/96    12:00:00 am   ",
                        { "Holiday Photo 2024.jpg", "2,500,000", "07/04/96    12:00:00 am   " } },
        SplitCase { "TwoBlanksKept", "a  b.txt 0 01/01/80    12:00:00 am    a",
            { "a  b.txt", "0", "01/01/80    12:00:00 am    a" } },
        SplitCase { "AShortName", "readme.txt 1,234 07/04/96    11:45:30 pm    a",
            { "readme.txt", "1,234", "07/04/96    11:45:30 pm    a" } },
        SplitCase { "NoDate", "x", { "x", "", "" } }),
    [](const auto& info) { return std::string(info.param.name); });

// The name column of a list of host names: as wide as the widest name where the size and
// the widest rest leave room, else up to the size, the name losing its middle.
struct LongNameCase {
    const char* name;
    // The widest name and the widest size in pixels, in that order. They are given apart from the
    // line because they describe the whole list: the name drawn in the test measures 110, yet two
    // cases ask for more.
    WideColumns widest;
    // The underscore keeps this expected box apart from the case's own name above.
    ItemBox name_;
    ItemBox size;
    ItemBox rest;
};

class LongNameColumnsTest : public testing::TestWithParam<LongNameCase> {};

// The text must come back whole and marked for middle elision in every case, even where it fits;
// the shortening is not done in the item's text.
TEST_P(LongNameColumnsTest, TheNameColumnWidensForTheWidestName)
{
    const LongNameCase& c = GetParam();
    const auto fiveEach = [](std::string_view text) { return 5 * static_cast<int>(text.size()); };
    const OwnerDrawnItem item = LongNameListItem("Holiday Photo 2024.jpg 2,500,000 07/04/96    12:00:00 am   ",
        ItemSelection::NotSelected, { 400, 16 }, c.widest, fiveEach);
    ASSERT_EQ(item.texts.size(), 3u);
    EXPECT_EQ(item.texts[0].text, "Holiday Photo 2024.jpg");
    EXPECT_EQ(item.texts[0].elision, TextElision::Middle);
    EXPECT_EQ(item.texts[0].box, c.name_);
    EXPECT_EQ(item.texts[1].box, c.size);
    EXPECT_EQ(item.texts[2].box, c.rest);
    EXPECT_LE(item.texts[2].box.left + 5 * 31, 398);
}

// With a widest name of 110 the rest stays at 196, the size takes 147 to 192 and the name gets all
// up to 143. With 150 the name ends at 167, and 4-pixel gaps and the 45-pixel size push the rest
// to 220. With 250 the rest would start at 320 and end at 475, so it is held at 398 - 155 = 243
// and the name gets only 173 pixels.
INSTANTIATE_TEST_SUITE_P(Widths, LongNameColumnsTest,
    testing::Values(
        LongNameCase { "RoomForTheWidest", { 110, 45 }, { 17, 1, 143, 16 }, { 147, 1, 192, 16 }, { 196, 1, 398, 16 } },
        LongNameCase { "RestPushedRight", { 150, 45 }, { 17, 1, 167, 16 }, { 171, 1, 216, 16 }, { 220, 1, 398, 16 } },
        LongNameCase {
            "NameCutInItsMiddle", { 250, 45 }, { 17, 1, 190, 16 }, { 194, 1, 239, 16 }, { 243, 1, 398, 16 } }),
    [](const auto& info) { return std::string(info.param.name); });

// The cells are 18 pixels apart, and the letter's case makes no difference. Letters a and b share
// the first of these cells; f, Z and even an empty text fall to the last one at 120.
TEST(DriveListItemTest, TheLetterChoosesTheCell)
{
    const struct {
        const char* text;
        int cellX;
    } cases[] = { { "a:", 48 }, { "B:", 48 }, { "c:", 66 }, { "D:", 84 }, { "e:", 102 }, { "f:", 120 }, { "Z:", 120 },
        { "", 120 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const OwnerDrawnItem item = DriveListItem(c.text, ItemSelection::NotSelected, { 120, 18 });
        EXPECT_EQ(item.cell, (PictureCell { "CommDlg", c.cellX, 0, { 4, 1, 22, 18 } }));
        ASSERT_EQ(item.texts.size(), 1u);
        EXPECT_EQ(item.texts[0], (ItemText { c.text, { 26, 1, 118, 18 }, TextAlignment::Left, TextRows::Centred }));
    }
}

// Rows before the current one take cell 0, the current row takes 16 and rows after it take 32.
// Rows 3 and 4 have the same level, which shows that place, not depth, chooses the picture.
TEST(DirectoryListItemTest, IndentedFourPixelsALevelAndTheFolderByPlace)
{
    const struct {
        int index;
        int level;
        int cellX;
    } cases[] = { { 0, 0, 0 }, { 1, 1, 0 }, { 2, 2, 16 }, { 3, 3, 32 }, { 4, 3, 32 } };
    const int current = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const OwnerDrawnItem item
            = DirectoryListItem("dir", c.level, PlaceOf(c.index, current), ItemSelection::NotSelected, { 130, 17 });
        // The indent shifts picture and text together: at level 3 it is 12, so the folder spans 16
        // to 32 and the text starts at 36.
        const int x = 4 * c.level;
        EXPECT_EQ(item.cell, (PictureCell { "CommDlg", c.cellX, 0, { x + 4, 1, x + 20, 17 } }));
        ASSERT_EQ(item.texts.size(), 1u);
        EXPECT_EQ(item.texts[0].box, (ItemBox { x + 24, 1, 128, 17 }));
    }
    // The root is not indented at all.
    EXPECT_EQ(
        DirectoryListItem("c:\\", 0, DirectoryPlace::Current, ItemSelection::Selected, { 130, 17 }).cell.box.left, 4);
}

// Any nonzero flag selects the column at 24, as the case with 7 shows. The picture fills the whole
// 24 by 20 button, and the item has neither a background nor a text.
TEST(ClockButtonItemTest, TheFlagChoosesTheColumnAndThePressTheRow)
{
    const struct {
        int16_t stampPM;
        ButtonPress press;
        int x, y;
    } cases[] = { { 0, ButtonPress::Released, 0, 0 }, { 0, ButtonPress::Pressed, 0, 20 },
        { 1, ButtonPress::Released, 24, 0 }, { 1, ButtonPress::Pressed, 24, 20 }, { 7, ButtonPress::Released, 24, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stampPM << (c.press == ButtonPress::Pressed ? " pressed" : " released"));
        const OwnerDrawnItem item = ClockButtonItem(c.stampPM, c.press, { 24, 20 });
        EXPECT_EQ(item.background, ItemBackground::None);
        EXPECT_EQ(item.cell, (PictureCell { "GMTime", c.x, c.y, { 0, 0, 24, 20 } }));
        EXPECT_TRUE(item.texts.empty());
    }
}

TEST(ClockButtonItemTest, ToggledAmPmGoesBetweenZeroAndOne)
{
    EXPECT_EQ(ToggledAmPm(0), 1);
    EXPECT_EQ(ToggledAmPm(1), 0);
    EXPECT_EQ(ToggledAmPm(-1), 0); // any other value counts as PM
}

// The result is the bitmap's height less the origin less the cell's height, as in 23 - 0 - 15 = 8.
// Origin 0 therefore means the lowest row of cells, not the top one.
TEST(CellTopRowTest, OriginsCountedFromTheBottom)
{
    EXPECT_EQ(CellTopRow(40, 0, 20), 20); // released clock cells are the lower half
    EXPECT_EQ(CellTopRow(40, 20, 20), 0);
    EXPECT_EQ(CellTopRow(23, 0, 15), 8); // a list cell of a 16-pixel item
    EXPECT_EQ(CellTopRow(12, 0, 12), 0);
}

TEST(FileListMenuTest, EntriesInOrderWithTheirCommands)
{
    // The order is that of the menu, not of the numbers: 1034 stands before 1033. The entries with
    // empty text and id 0 count as entries too, so moving or dropping one fails the comparison.
    const std::vector<std::pair<std::string, int>> expected { { "Select All", 1101 }, { "Select None", 1103 },
        { "", 0 }, { "Copy...", 1034 }, { "Move...", 1033 }, { "Rename...", 1036 }, { "Delete...", 1035 },
        { "Properties...", 1037 }, { "", 0 }, { "View File", 1102 }, { "Stamp Files", 1104 } };
    std::vector<std::pair<std::string, int>> entries;
    for (const FileListMenuEntry& entry : FileListMenuEntries)
        entries.emplace_back(std::string(entry.text), entry.id);
    EXPECT_EQ(entries, expected);
}

TEST(FileListMenuTest, EachCommandGoesWhereItBelongs)
{
    // 1032 and 1038 lie just outside the run 1033 to 1037 that goes to the main window, so a range
    // check that is one too wide at either end is caught.
    const std::pair<int, FileListCommandRoute> cases[] = { { 1101, FileListCommandRoute::SelectAll },
        { 1103, FileListCommandRoute::SelectNone }, { 1033, FileListCommandRoute::MainWindowCommand },
        { 1034, FileListCommandRoute::MainWindowCommand }, { 1035, FileListCommandRoute::MainWindowCommand },
        { 1036, FileListCommandRoute::MainWindowCommand }, { 1037, FileListCommandRoute::MainWindowCommand },
        { 1102, FileListCommandRoute::ViewFile }, { 1104, FileListCommandRoute::StampFiles },
        { 1032, FileListCommandRoute::Unknown }, { 1038, FileListCommandRoute::Unknown } };
    for (const auto& [id, route] : cases)
        EXPECT_EQ(RouteOf(id), route) << id;
}

// Texts that differ only in case come before each other in neither direction. Sorting with this
// comparison relies on that, since a strict ordering may never answer true both ways.
TEST(ListOrderTest, LettersComparedWithoutCase)
{
    EXPECT_TRUE(ComesBefore("apple", "Banana"));
    EXPECT_TRUE(ComesBefore("APPLE", "banana"));
    EXPECT_FALSE(ComesBefore("Apple", "apple"));
    EXPECT_FALSE(ComesBefore("apple", "APPLE"));
    EXPECT_TRUE(ComesBefore("abc", "abcd"));
    // In ASCII '_' lies between 'Z' and 'a', so this result tells which way the letters are
    // folded: with upper-case folding 'A' would come first and the answer would be false.
    EXPECT_TRUE(ComesBefore("_x", "a")); // '_' stands before the lower-case letters
}

}
}
