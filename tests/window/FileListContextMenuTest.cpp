// The file list's context menu: its entries, where each command goes, Select All and Select
// None; and the right click that opens it never touching the selection.
#include "WindowTestSupport.h"
#include "window/TDrawLB.h"
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Checks the file list's context menu by two routes. MenuOpenedBy() sends a real mouse or keyboard
// event and reads the menu that pops up, while Choose() builds a menu through ContextMenu() and
// triggers one entry by its id without showing it. Effects are read from the selection, the caret
// and the list's signals. Each spy counts from its own creation, so where a test sets up a
// selection first, that is left out of the count.
struct MenuRow {
    std::string text; // empty: a separator
    int id;
    bool operator==(const MenuRow&) const = default;
};

void PrintTo(const MenuRow& row, std::ostream* out)
{
    *out << '"' << row.text << "\" " << row.id;
}

std::vector<MenuRow> RowsOf(const QMenu& menu)
{
    std::vector<MenuRow> rows;
    for (const QAction* action : menu.actions()) {
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        EXPECT_FALSE(action->isCheckable() && action->isChecked()) << action->text().toStdString();
        // Separators keep their place as an empty text with id 0, so the comparison covers the
        // grouping too.
        rows.push_back({ action->isSeparator() ? "" : action->text().toStdString(),
            action->isSeparator() ? 0 : action->data().toInt() });
    }
    return rows;
}

// The order is that of the menu, not of the ids: Copy, 1034, stands before Move, 1033.
const std::vector<MenuRow> ExpectedRows { { "Select All", 1101 }, { "Select None", 1103 }, { "", 0 },
    { "Copy...", 1034 }, { "Move...", 1033 }, { "Rename...", 1036 }, { "Delete...", 1035 }, { "Properties...", 1037 },
    { "", 0 }, { "View File", 1102 }, { "Stamp Files", 1104 } };

class FileListContextMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.resize(420, 140);
        for (const char* line : { "a.txt 1 01/01/80    12:00:00 am   ", "b.txt 2 01/01/80    12:00:00 am   ",
                 "c.txt 3 01/01/80    12:00:00 am   ", "d.txt 4 01/01/80    12:00:00 am   " })
            list.InsertLine(list.LineCount(), line);
        list.show();
    }
    QPoint CentreOf(int row) { return list.visualItemRect(list.item(row)).center(); }
    // Runs `press` and, once the menu it opens is up, reads the menu and closes it.
    std::vector<MenuRow> MenuOpenedBy(const std::function<void()>& press)
    {
        std::vector<MenuRow> rows;
        bool opened = false;
        // Queued before press(), because the menu holds press() until it is closed. The timer then
        // fires inside that call, waits up to 2000 ms for the popup, and closes it so that press()
        // can return.
        QTimer::singleShot(0, [&] {
            test::ProcessEventsUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                opened = true;
                rows = RowsOf(*menu);
                menu->close();
            }
        });
        press();
        EXPECT_TRUE(opened);
        return rows;
    }
    void Choose(int id)
    {
        // The menu belongs to this function and is destroyed on return, so the action must do its
        // work within trigger().
        const std::unique_ptr<QMenu> menu = list.ContextMenu();
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->data().toInt() == id) {
                action->trigger();
                return;
            }
        // Reached only when no entry has the id; a mistyped id would otherwise look like a command
        // that did nothing.
        ADD_FAILURE() << "no entry " << id;
    }

    // Declared above the list because the list's constructor is given it, and members are
    // initialised in declaration order.
    SystemColours colours = ReadSystemColours(QPalette());
    TDrawLB list { nullptr, 132, test::BuiltModule(), colours };
};

TEST_F(FileListContextMenuTest, ARightClickShowsTheMenuAndKeepsTheSelection)
{
    list.item(1)->setSelected(true);
    list.item(3)->setSelected(true);
    // Selection and caret are placed away from rows 0 and 2, which the right button touches below,
    // so a change made by either would show.
    list.SetCaretIndex(3);
    QSignalSpy notified(&list, &TDrawLB::selectionNotified);
    const std::vector<MenuRow> rows
        = MenuOpenedBy([&] { QTest::mousePress(list.viewport(), Qt::RightButton, {}, CentreOf(0)); });
    EXPECT_EQ(rows, ExpectedRows);
    // The button went down on row 0 and comes up on row 2, so a drag with it must not select
    // either.
    QTest::mouseMove(list.viewport(), CentreOf(2));
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, CentreOf(2));
    EXPECT_EQ(list.SelectedPositions(), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(list.CaretIndex(), 3);
    EXPECT_EQ(notified.count(), 0);
}

TEST_F(FileListContextMenuTest, TheMenuKeyOpensItTooAndALeftClickStillSelects)
{
    list.setFocus();
    list.SetSelIndex(2);
    // What the toolkit sends the focused list for the menu key or Shift+F10.
    const std::vector<MenuRow> rows = MenuOpenedBy([&] {
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), list.mapToGlobal(QPoint(0, 0)));
        // Sent to the list itself and not to its viewport, since a key event goes to the widget
        // with the focus.
        QApplication::sendEvent(&list, &menuKey);
    });
    EXPECT_EQ(rows, ExpectedRows);
    EXPECT_EQ(list.SelectedPositions(), (std::vector<int> { 2 }));
    QSignalSpy notified(&list, &TDrawLB::selectionNotified);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(0));
    // The click replaces the old selection of row 2 instead of adding to it, with one notification
    // for the whole change.
    EXPECT_EQ(list.SelectedPositions(), (std::vector<int> { 0 }));
    EXPECT_EQ(notified.count(), 1);
}

TEST_F(FileListContextMenuTest, SelectAllPutsTheCaretLastSelectNoneOnTheFirst)
{
    list.SetSelIndex(1);
    QSignalSpy notified(&list, &TDrawLB::selectionNotified);
    Choose(1101);
    EXPECT_EQ(list.SelectedPositions(), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(list.CaretIndex(), 3);
    // One notification for the command, not one for each of the four rows.
    EXPECT_EQ(notified.count(), 1);
    Choose(1103);
    EXPECT_TRUE(list.SelectedPositions().empty());
    // The caret moves from 3 back to 0 even though no row is selected any more.
    EXPECT_EQ(list.CaretIndex(), 0);
    EXPECT_EQ(notified.count(), 2);
}

TEST_F(FileListContextMenuTest, SelectAllOnAnEmptyListSelectsNothingAndStillNotifies)
{
    list.ClearList();
    QSignalSpy notified(&list, &TDrawLB::selectionNotified);
    Choose(1101);
    EXPECT_TRUE(list.SelectedPositions().empty());
    // The notification follows the command and not a change: there was nothing to select.
    EXPECT_EQ(notified.count(), 1);
}

TEST_F(FileListContextMenuTest, TheOtherCommandsGoToTheMainWindowAsItsOwn)
{
    QSignalSpy commands(&list, &TDrawLB::mainWindowCommand);
    QSignalSpy views(&list, &TDrawLB::doubleClickNotified);
    QSignalSpy stamps(&list, &TDrawLB::stampRequested);
    // The five ids are triggered in menu order, and the signal must carry them as its first
    // argument in the same order.
    for (const int id : { 1034, 1033, 1036, 1035, 1037 })
        Choose(id);
    ASSERT_EQ(commands.count(), 5);
    std::vector<int> ids;
    for (const auto& arguments : commands)
        ids.push_back(arguments.at(0).toInt());
    EXPECT_EQ(ids, (std::vector<int> { 1034, 1033, 1036, 1035, 1037 }));
    EXPECT_EQ(views.count(), 0);
    Choose(1102);
    // View File is told through the same signal as a double click on an item, not as a main window
    // command.
    EXPECT_EQ(views.count(), 1);
    EXPECT_EQ(stamps.count(), 0);
    Choose(1104);
    EXPECT_EQ(stamps.count(), 1);
    // Still 5, so neither View File nor Stamp Files was sent as a main window command as well.
    EXPECT_EQ(commands.count(), 5);
}

TEST_F(FileListContextMenuTest, TheProgramsOwnChangesNotifyNothing)
{
    QSignalSpy notified(&list, &TDrawLB::selectionNotified);
    // Selection, caret and lines are changed through the list's own methods here, with no mouse or
    // menu, and the count must stay at 0.
    list.item(0)->setSelected(false);
    list.SetCaretIndex(2);
    list.ClearList();
    // Also leaves one row for the double click below to land on.
    list.InsertLine(0, "x.txt 1 01/01/80    12:00:00 am   ");
    EXPECT_EQ(list.LineCount(), 1);
    EXPECT_EQ(notified.count(), 0);
    // A double click on an item is the list's notification too.
    QSignalSpy views(&list, &TDrawLB::doubleClickNotified);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, CentreOf(0));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, CentreOf(0));
    EXPECT_EQ(views.count(), 1);
}

}
}
