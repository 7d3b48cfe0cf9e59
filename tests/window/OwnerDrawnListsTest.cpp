// The owner-drawn lists seen in their pixels: backgrounds, picture cells with the key colour
// replaced, the file list's columns, the directory list's indentation, the drive list.
#include "OwnerDrawnTestSupport.h"
#include "WindowTestSupport.h"
#include "window/ModuleImages.h"
#include "window/TDrawDirLB.h"
#include "window/TDrawDrvCB.h"
#include "window/TDrawLB.h"
#include <QAccessible>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

const QFont ListFont("DejaVu Sans", 9);

// Each test starts from a fresh, visible list of two rows, the first selected and the second not,
// so one grab shows both backgrounds. The rows' rectangles come from visualItemRect, in viewport
// coordinates, and Shown() grabs the viewport, so an item's corner can be used directly as a pixel
// position in the image.
class FileListDrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.setFont(ListFont);
        list.resize(400, 120); // the width the main window gives it
        list.InsertLine(0, "zarvo.exe 12,345 07/04/96    11:45:30 pm    a");
        list.InsertLine(1, "readme.txt 7 01/01/80    12:00:00 am   ");
        list.item(0)->setSelected(true);
        list.show();
    }
    QImage Shown() { return list.viewport()->grab().toImage(); }
    QRect ItemRect(int row) { return list.visualItemRect(list.item(row)); }

    // Declared before the list because members are built in declaration order and the list's
    // constructor is handed these colours.
    SystemColours colours = test::DistinctColours();
    TDrawLB list { nullptr, 132, test::BuiltModule(), colours };
    const QImage page = ModulePicture(test::BuiltModule(), "Page");
};

TEST_F(FileListDrawingTest, SelectedOnTheHighlightWithTheSecondCellUnselectedOnTheWindowColour)
{
    // pixelIndex works on indexed pictures alone, and CellMismatches finds the key by its index,
    // so nothing below means anything in another format.
    ASSERT_EQ(page.format(), QImage::Format_Indexed8);
    // The two cells differ where the key does not show, so each is told from the other.
    int differing = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            differing += page.pixelIndex(x, y) != page.pixelIndex(x + 12, y);
    ASSERT_GT(differing, 0);
    const QImage shown = Shown();
    const QRect selected = ItemRect(0);
    const QRect plain = ItemRect(1);
    EXPECT_GE(selected.height(), 16);
    EXPECT_EQ(QColor(shown.pixel(selected.topLeft() + QPoint(1, 1))), colours.highlight);
    // A second probe far from the first, on the item's last row: the highlight has to fill the
    // whole height and reach past the picture, not just surround it.
    EXPECT_EQ(QColor(shown.pixel(selected.topLeft() + QPoint(100, selected.height() - 1))), colours.highlight);
    EXPECT_EQ(QColor(shown.pixel(plain.topLeft() + QPoint(1, 1))), colours.window);
    // The "Page" cells at (2, 2), colour 13 showing the item's own background.
    EXPECT_EQ(
        test::CellMismatches(shown, selected.topLeft() + QPoint(2, 2), page, QRect(12, 0, 12, 12), colours.highlight),
        0);
    // The unselected item shows the cell that starts at x 0, the selected one the cell at x 12.
    // The background handed in as the key differs with it, so a swapped cell or a wrong fill each
    // count as mismatches.
    EXPECT_EQ(
        test::CellMismatches(shown, plain.topLeft() + QPoint(2, 2), page, QRect(0, 0, 12, 12), colours.window), 0);
    test::SaveScreenshot(*list.viewport(), "file-list");
}

TEST_F(FileListDrawingTest, TheThreeColumnsStandAndAlignAsLaidOut)
{
    const QImage shown = Shown();
    const QRect r = ItemRect(0);
    const QFontMetrics metrics = list.fontMetrics();
    // Takes offsets from the item's left edge, the right one exclusive. A QRect built from two
    // points includes both corners, hence the - 1: band(14, 106) covers columns 14 to 105. The
    // item's top row is left out.
    const auto band = [&](int left, int right) {
        return QRect(QPoint(r.left() + left, r.top() + 1), QPoint(r.left() + right - 1, r.bottom()));
    };
    const int right = r.width();
    // The size ends at R - 200, or just before the rest's column in a narrower list.
    const int sizeRight = std::max(right - 200, 192);

    // The name from x 17, left aligned.
    const auto name = test::InkColumns(shown, band(14, 106), colours.highlight);
    ASSERT_TRUE(name);
    EXPECT_LE(name->first - r.left(), 19);
    // Right aligned: its left edge is as far from its end as the text is wide.
    const auto size = test::InkColumns(shown, band(106, sizeRight + 2), colours.highlight);
    ASSERT_TRUE(size);
    EXPECT_NEAR(size->second - r.left(), sizeRight - 1, 2);
    EXPECT_NEAR(size->first - r.left(), sizeRight - metrics.horizontalAdvance("12,345"), 2);
    // The rest from x 196, whole, with its blanks.
    const auto rest = test::InkColumns(shown, band(196, right - 2), colours.highlight);
    ASSERT_TRUE(rest);
    EXPECT_LE(rest->first - r.left(), 198);
    // The advance is measured over the whole string with its runs of blanks, so a drawing that
    // collapsed them or cut the text would end well to the left of this.
    EXPECT_NEAR(rest->second - r.left(), 196 + metrics.horizontalAdvance("07/04/96    11:45:30 pm    a"), 3);
    // Drawn in the highlight text colour.
    bool highlightText = false;
    for (int x = rest->first; x <= rest->second && !highlightText; ++x)
        for (int y = r.top(); y <= r.bottom() && !highlightText; ++y)
            highlightText = QColor(shown.pixel(x, y)) == colours.highlightText;
    EXPECT_TRUE(highlightText);
}

TEST_F(FileListDrawingTest, FocusRectangleOnlyWithTheFocus)
{
    // Makes row 1 current without touching the selection. It therefore stays on the window colour,
    // and the focus rectangle is the one thing that should change between the two grabs.
    list.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // The list was shown in SetUp and may already have the focus, which would spoil the first
    // count.
    list.clearFocus();
    const QRect r = ItemRect(1);
    // The dots along the item's top edge.
    const auto dots = [&](const QImage& shown) {
        int n = 0;
        // Ten columns are looked at, from 2 to 11. A line dotted at every other pixel puts about
        // five dots there, so the 4 asked for below leaves room for where the pattern begins.
        for (int x = r.left() + 2; x < r.left() + 12; ++x)
            n += QColor(shown.pixel(x, r.top())) == colours.windowText;
        return n;
    };
    EXPECT_EQ(dots(Shown()), 0);
    list.activateWindow();
    list.setFocus();
    // Activation and focus arrive through the event loop, so a grab taken straight after
    // setFocus() could still show the list without its rectangle.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return list.hasFocus(); }));
    EXPECT_GE(dots(Shown()), 4);
    test::SaveScreenshot(*list.viewport(), "file-list-focus");
}

TEST_F(FileListDrawingTest, EveryItemsTextReachesAssistiveTechnology)
{
    // Qt keeps this interface in its own cache; the test must not delete it.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(access, nullptr);
    std::vector<std::string> texts;
    // Children in other roles are passed over, so that only the items' names are compared. The
    // comparison is exact, down to the blanks at the end of the second text.
    for (int i = 0; i < access->childCount(); ++i)
        if (QAccessibleInterface* child = access->child(i); child && child->role() == QAccessible::ListItem)
            texts.push_back(child->text(QAccessible::Name).toStdString());
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "zarvo.exe 12,345 07/04/96    11:45:30 pm    a", "readme.txt 7 01/01/80    12:00:00 am   " }));
}

TEST(DirectoryListDrawingTest, IndentedByLevelWithTheFolderOfItsPlace)
{
    const SystemColours colours = test::DistinctColours();
    TDrawDirLB list(nullptr, 133, test::BuiltModule(), colours);
    list.setFont(ListFont);
    list.resize(200, 140);
    // cellX is the left edge of the expected 16-pixel cell in "CommDlg". Rows above the current
    // directory use 0, the current one 16 and those below it 32, so it depends on the place
    // relative to row 2 as well as on the level.
    const struct {
        const char* text;
        int level;
        int cellX;
    } rows[] = { { "c:\\", 0, 0 }, { "work", 1, 0 }, { "zarvo", 2, 16 }, { "build", 3, 32 }, { "tests", 3, 32 } };
    for (int i = 0; i < 5; ++i) {
        // The level is set by index on the next line, so a row that landed elsewhere has to stop
        // the test here.
        ASSERT_EQ(list.InsertString(rows[i].text, i), i);
        list.SetLevel(i, rows[i].level);
    }
    // Both calls name "zarvo", the row expected with the cell at 16 and on the highlight.
    list.SetCurrentDirectoryItem(2);
    list.SetSelIndex(2);
    list.show();
    const QImage shown = list.viewport()->grab().toImage();
    const QImage commDlg = ModulePicture(test::BuiltModule(), "CommDlg");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].text);
        const QRect r = list.visualItemRect(list.item(i));
        const QColor background = i == 2 ? colours.highlight : colours.window;
        // Each level indents by 4 pixels. "zarvo" at level 2 gives x = 8: its cell starts at 12
        // and its text has to start between 32 and 34.
        const int x = 4 * rows[i].level;
        // The cell leaves the item's top row free and is cut to what remains, keeping its bottom.
        // An item 17 high shows 16 rows, taken from 23 - 16 = 7 down to 22 in the picture.
        const int cellHeight = r.height() - 1;
        EXPECT_EQ(QColor(shown.pixel(r.topLeft() + QPoint(1, 1))), background); // filled from L, not X
        EXPECT_EQ(test::CellMismatches(shown, r.topLeft() + QPoint(x + 4, 1), commDlg,
                      QRect(rows[i].cellX, 23 - cellHeight, 16, cellHeight), background),
            0);
        // The band starts in the column right after the cell, which covers x + 4 to x + 19, so no
        // picture pixel is taken for text.
        const auto text = test::InkColumns(shown, QRect(r.left() + x + 20, r.top() + 1, 60, cellHeight), background);
        ASSERT_TRUE(text);
        EXPECT_GE(text->first - r.left(), x + 24);
        EXPECT_LE(text->first - r.left(), x + 26);
    }
    test::SaveScreenshot(*list.viewport(), "directory-list");
}

// Rows are painted by the combo box's own delegate straight into an image, so a row can be tested
// in either state without opening the drop-down list or showing a window.
class DriveListDrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        drives.setFont(ListFont);
        // Added out of order, so that the order found later can only come from the list's sorting.
        for (const char* letter : { "f:", "a:", "c:" })
            drives.AddString(letter);
    }
    QImage PaintRow(int row, QStyle::State state)
    {
        QImage image(120, 18, QImage::Format_RGB32);
        // Black is none of the distinct colours, so any pixel the delegate leaves unpainted shows
        // up as a wrong background.
        image.fill(Qt::black);
        QPainter painter(&image);
        // No view is there to prepare the option, so the rectangle, state, font and matching
        // metrics that the delegate may read are filled in by hand.
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled | state;
        option.font = ListFont;
        option.fontMetrics = QFontMetrics(ListFont);
        drives.itemDelegate()->paint(&painter, option, drives.model()->index(row, 0));
        return image;
    }

    SystemColours colours = test::DistinctColours();
    TDrawDrvCB drives { nullptr, 135, test::BuiltModule(), colours };
    const QImage commDlg = ModulePicture(test::BuiltModule(), "CommDlg");
};

TEST_F(DriveListDrawingTest, SortedEachWithItsPictureAndLetter)
{
    ASSERT_EQ(drives.GetCount(), 3);
    EXPECT_EQ(drives.GetString(0), "a:");
    EXPECT_EQ(drives.GetString(1), "c:");
    EXPECT_EQ(drives.GetString(2), "f:");
    // Left edges of the cells for a:, c: and f:, in sorted order and not in the order they were
    // added.
    const int cellX[] = { 48, 66, 120 };
    for (int row = 0; row < 3; ++row) {
        for (const bool selected : { false, true }) {
            SCOPED_TRACE(testing::Message() << drives.GetString(row) << (selected ? " selected" : ""));
            const QImage shown = PaintRow(row, selected ? QStyle::State_Selected : QStyle::State_None);
            const QColor background = selected ? colours.highlight : colours.window;
            EXPECT_EQ(QColor(shown.pixel(0, 0)), background);
            EXPECT_EQ(
                test::CellMismatches(shown, { 4, 1 }, commDlg, QRect(cellX[row], 23 - 17, 18, 17), background), 0);
            // The cell covers columns 4 to 21, so the text is looked for from 22 on.
            const auto text = test::InkColumns(shown, QRect(22, 1, 90, 17), background);
            ASSERT_TRUE(text);
            EXPECT_GE(text->first, 26);
            EXPECT_LE(text->first, 28);
        }
    }
}

TEST_F(DriveListDrawingTest, TheSelectionFieldShowsTheChosenDrive)
{
    drives.resize(130, 24);
    EXPECT_EQ(drives.SetSelIndex(1), 1);
    drives.show();
    const QImage shown = drives.grab().toImage();
    // Where the style puts the field's contents is not fixed, so the cell is searched for at every
    // position. Only its lowest 12 rows are compared, picture rows 11 to 22, so a field too low
    // for the whole cell still matches.
    EXPECT_TRUE(test::FindCell(shown, commDlg, QRect(66, 23 - 12, 18, 12), colours.window)) << "the c: drive";
    EXPECT_FALSE(test::FindCell(shown, commDlg, QRect(48, 23 - 12, 18, 12), colours.window)) << "not the a: drive";
    test::SaveScreenshot(drives, "drive-list");
}

TEST_F(DriveListDrawingTest, SelectingByTheStartOfAText)
{
    // The capital letter finds "c:", so case is ignored. A start index of -1 lets the search begin
    // with the first item.
    EXPECT_EQ(drives.SetSelString("C", -1), 1);
    EXPECT_EQ(drives.GetSelIndex(), 1);
    EXPECT_EQ(drives.SetSelString("", 1), 2); // the first after the start index
    EXPECT_EQ(drives.SetSelString("a", 2), 0); // wrapping to the first
    EXPECT_EQ(drives.SetSelString("x", -1), -1);
    EXPECT_EQ(drives.GetSelIndex(), 0); // a text no item begins with leaves the selection
}

}
}
