// The owner-drawn controls together, in the application's own colours, as the main window
// places them; the drive list's drop-down list drawn item by item.
#include "OwnerDrawnTestSupport.h"
#include "WindowTestSupport.h"
#include "window/ModuleImages.h"
#include "window/TDrawDirLB.h"
#include "window/TDrawDrvCB.h"
#include "window/TDrawLB.h"
#include "window/TVxButton.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// The panel is first saved as a picture to look at, with nothing compared. The checks are made on
// the opened drop-down list, whose rows are drawn in a window of their own.
TEST(OwnerDrawnPanelTest, TheDropDownListShowsEveryDriveWithItsPicture)
{
    const SystemColours colours = ReadSystemColours(QApplication::palette());
    const ResourceModule& module = test::BuiltModule();
    int16_t stampPM = 1;
    QWidget panel;
    panel.resize(600, 240);
    panel.setFont(QFont("DejaVu Sans", 8));
    // The controls are locals with the panel as parent. Declared after it, they are destroyed
    // before it and leave its list of children; the other way round, the panel would delete
    // objects that live on the stack.
    TDrawLB files(&panel, 132, module, colours);
    files.setGeometry(12, 40, 400, 190);
    const char* lines[]
        = { "autoexec.bat 1,024 07/04/96    11:45:30 pm    a", "command.com 54,619 09/30/93    06:20:00 am   r  a",
              "config.sys 412 01/01/80    12:00:00 am   ", "zarvo.exe 1,234,567 12/31/26    09:05:58 am   rhsa" };
    for (const char* line : lines)
        files.InsertLine(files.LineCount(), line);
    files.item(1)->setSelected(true);
    files.item(3)->setSelected(true);
    TDrawDirLB directories(&panel, 133, module, colours);
    directories.setGeometry(424, 90, 160, 140);
    const std::pair<const char*, int> rows[]
        = { { "c:\\", 0 }, { "work", 1 }, { "zarvo", 2 }, { "build", 3 }, { "tests", 3 }, { "window", 3 } };
    for (const auto& [text, level] : rows) {
        // The level goes to the index that came back, so the loop need not know where -1 puts the
        // row.
        const int index = directories.InsertString(text, -1);
        directories.SetLevel(index, level);
    }
    directories.SetCurrentDirectoryItem(2);
    directories.SetSelIndex(2);
    TDrawDrvCB drives(&panel, 135, module, colours);
    drives.setGeometry(424, 50, 160, 24);
    for (const char* drive : { "c:", "a:", "d:", "e:", "h:", "b:" })
        drives.AddString(drive);
    // The drives were added unsorted. In the sorted list, a: b: c: d: e: h:, index 2 is c:.
    drives.SetSelIndex(2);
    TVxButton clock(&panel, 131, module, colours, stampPM);
    clock.setGeometry(200, 10, 24, 20);
    panel.show();
    // Does nothing unless ZARVO_SCREENSHOTS names a directory, so an ordinary run writes no files.
    test::SaveEnlargedScreenshot(panel, "controls", 2);

    drives.showPopup();
    QAbstractItemView* popup = drives.view();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return popup->isVisible(); }));
    const QImage shown = popup->viewport()->grab().toImage();
    const QImage commDlg = ModulePicture(module, "CommDlg");
    // Rows count in sorted order. a: and b: share the cell at 48, and each of the others has its
    // own.
    const struct {
        int row;
        int cellX;
    } expected[] = { { 0, 48 }, { 1, 48 }, { 2, 66 }, { 3, 84 }, { 4, 102 }, { 5, 120 } };
    for (const auto& e : expected) {
        SCOPED_TRACE(drives.GetString(e.row));
        const QRect r = popup->visualRect(drives.model()->index(e.row, 0));
        const QColor background = e.row == drives.currentIndex() ? colours.highlight : colours.window;
        // For an item 18 high this is 17: the cell starts at picture row 6, and the 16 rows
        // compared end at 21, leaving out row 22.
        const int cellHeight = r.height() - 1;
        // The current row's focus rectangle runs along the cell's last row: compare above it.
        EXPECT_EQ(test::CellMismatches(shown, r.topLeft() + QPoint(4, 1), commDlg,
                      QRect(e.cellX, 23 - cellHeight, 18, cellHeight - 1), background),
            0);
    }
    test::SaveEnlargedScreenshot(*popup->window(), "drive-list-open", 3);
    drives.hidePopup();
}

}
}
