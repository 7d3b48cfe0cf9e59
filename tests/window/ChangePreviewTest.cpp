// The preview a command shows before it changes files: its rows as a user and a screen reader
// read them, worked by keyboard alone, every column whole, and many rows scrolling.
#include "WindowTestSupport.h"
#include "window/PreviewDlg.h"
#include "window/QtChangePreview.h"
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Shows the preview dialog over fixed rows, or over 300 generated ones, and checks what can be
// read, reached by keyboard and seen in it. Each test builds its own dialog and shows it before
// reading focus, geometry or scroll bars. The last test goes through QtChangePreview instead and
// answers the dialogs it opens. These shared rows cover both outcomes: the first has a new value
// and no note, the second has no new value and a note saying why.
const std::vector<PreviewRow> ShiftRows {
    { "holiday photo 2024.jpg", "2024-03-15 10:15:00.123456789 +01:00", "2024-03-15 11:15:00.123456789 +01:00", "" },
    { "readme.txt", "1996-07-04 00:00:00.000000000 +00:00", "", "the result lies outside the dates a file can hold" },
};

TEST(ChangePreviewTest, ShowsOneRowAFileWithItsNameOldAndNewValuesAndWhyItIsLeft)
{
    PreviewDlg dialog("Shift Dates", ShiftRows, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Shift Dates");
    EXPECT_TRUE(dialog.isModal());
    // The two empty strings in the input are treated differently: a missing new value is spelled
    // out as "unchanged", while a missing note stays an empty cell.
    const std::vector<std::vector<std::string>> expected {
        { "holiday photo 2024.jpg", "2024-03-15 10:15:00.123456789 +01:00", "2024-03-15 11:15:00.123456789 +01:00",
            "" },
        { "readme.txt", "1996-07-04 00:00:00.000000000 +00:00", "unchanged",
            "the result lies outside the dates a file can hold" },
    };
    EXPECT_EQ(test::CellTexts(dialog.Table()), expected);
    QStringList titles;
    for (int c = 0; c < dialog.Table().columnCount(); ++c)
        titles << dialog.Table().horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles, QStringList({ "Name", "Before", "After", "Note" }));
    // The first row is current, so the keyboard and a screen reader start there.
    EXPECT_EQ(dialog.Table().currentRow(), 0);
    // QWidget::focusWidget() remembers the child that was given the focus even while the window is
    // inactive, so this check needs no wait for activation.
    EXPECT_EQ(dialog.focusWidget(), &dialog.Table());
}

// What assistive technology reads: the table by its name, each cell by its text, row by row.
TEST(ChangePreviewTest, ReadsToAssistiveTechnologyCellByCellUnderItsColumns)
{
    PreviewDlg dialog("Shift Dates", ShiftRows, nullptr);
    dialog.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&dialog.Table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Changes");
    QAccessibleTableInterface* cells = table->tableInterface();
    // The interface pointers are asserted because the lines below dereference them; the row and
    // column counts are asserted so that cellAt() is asked only for cells that exist.
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 2);
    ASSERT_EQ(cells->columnCount(), 4);
    EXPECT_EQ(cells->columnDescription(2), "After");
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "holiday photo 2024.jpg");
    EXPECT_EQ(cells->cellAt(0, 2)->text(QAccessible::Name), "2024-03-15 11:15:00.123456789 +01:00");
    EXPECT_EQ(cells->cellAt(1, 3)->text(QAccessible::Name), "the result lies outside the dates a file can hold");
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(&dialog.OkButton());
    EXPECT_EQ(ok->text(QAccessible::Name), "OK");
}

// One keyboard session: the keys are sent in order, and the last of them must close the dialog
// with this result.
struct KeyCase {
    const char* name;
    std::vector<Qt::Key> keys;
    QDialog::DialogCode result;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in KeyCase's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangePreviewKeysTest : public testing::TestWithParam<KeyCase> {};

TEST_P(ChangePreviewKeysTest, AnswersTheKeyboardAlone)
{
    const KeyCase& c = GetParam();
    PreviewDlg dialog("Shift Dates", ShiftRows, nullptr);
    dialog.show();
    // QApplication::focusWidget() is null until the application has an active window, and the key
    // clicks below need a widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The focus is looked up again for each key, so a Tab changes where the next key lands. In
    // "TabTabReachesCancel" it goes from the table to OK, then to Cancel, and Space presses
    // Cancel.
    for (Qt::Key key : c.keys)
        QTest::keyClick(QApplication::focusWidget(), key);
    // A dialog still open also reports result 0, which is QDialog::Rejected, so the cancelling
    // cases prove something only together with this check.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), c.result);
}

// The first case moves to the second row before Enter, so it is the table that has the key. The
// last shows that Enter on a focused Cancel does not fall through to OK. The names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ChangePreviewKeysTest,
    testing::Values(KeyCase { "EnterInTheTableApplies", { Qt::Key_Down, Qt::Key_Return }, QDialog::Accepted },
        KeyCase { "EscapeCancels", { Qt::Key_Escape }, QDialog::Rejected },
        KeyCase { "TabReachesOk", { Qt::Key_Tab, Qt::Key_Space }, QDialog::Accepted },
        KeyCase { "TabTabReachesCancel", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space }, QDialog::Rejected },
        KeyCase { "EnterOnCancelCancels", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return }, QDialog::Rejected }),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Every cell's text whole in its cell (a note too long for the screen's width wraps), every
// column in view, the buttons inside the dialog and the dialog on the screen: nothing cut at
// the screen's 96 dpi.
TEST(ChangePreviewTest, ShowsEveryCellWhole)
{
    PreviewDlg dialog("Shift Dates", ShiftRows, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QTableWidget& table = dialog.Table();
    EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(table.verticalScrollBar()->isVisible());
    // The room an item view leaves beside its text, on both sides. With a style metric of 2 it is
    // 2 * (2 + 1) = 6 pixels, so a column of 100 leaves 94 for text.
    const int textMargin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int columns = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        for (int r = 0; r < table.rowCount(); ++r) {
            const QString text = table.item(r, c)->text();
            // The height of 10000 is only a generous limit: the rectangle returned is as tall as
            // the wrapped lines need. Wrapping breaks between words, so a single word wider than
            // the column shows up as too great a width, and too many lines as too great a height.
            const QRect needed = table.fontMetrics().boundingRect(
                QRect(0, 0, table.columnWidth(c) - textMargin, 10000), Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), table.columnWidth(c) - textMargin) << text.toStdString();
            EXPECT_LE(needed.height(), table.rowHeight(r)) << text.toStdString();
        }
        columns += table.columnWidth(c);
    }
    // The scroll bar's absence alone would not show that the columns fit, since a table can hide
    // its bar, so their widths are summed too.
    EXPECT_LE(columns, table.viewport()->width());
    for (const QPushButton* button : { &dialog.OkButton(), &dialog.CancelButton() })
        EXPECT_TRUE(dialog.rect().contains(button->geometry()));
    // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out space
    // the desktop reserves, such as a task bar.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()));
    test::SaveScreenshot(dialog, "change-preview");
}

TEST(ChangePreviewTest, ScrollsManyRowsWithinTheScreen)
{
    std::vector<PreviewRow> rows;
    // Even at 10 pixels a row, 300 rows would need 3000 pixels, so the dialog has to stop growing
    // and scroll.
    for (int i = 0; i < 300; ++i)
        rows.push_back({ "file" + std::to_string(i) + ".txt", "2024-03-15 10:15:00.000000000 +01:00",
            "2024-03-15 11:15:00.000000000 +01:00", "" });
    PreviewDlg dialog("Shift Dates", rows, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.Table().verticalScrollBar()->isVisible());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.frameGeometry()));
    EXPECT_EQ(dialog.Table().rowCount(), 300);
}

TEST(ChangePreviewTest, ConfirmsOnlyWhenTheUserSaysOk)
{
    QtChangePreview preview(nullptr);
    // The answers are set up before Confirm, which returns only once its dialog is answered. They
    // are used in order, OK for the first call and Cancel for the second, and the casts rely on
    // each dialog being a PreviewDlg.
    test::ModalAnswers answers({ [](QDialog& d) { static_cast<PreviewDlg&>(d).OkButton().click(); },
        [](QDialog& d) { static_cast<PreviewDlg&>(d).CancelButton().click(); } });
    EXPECT_EQ(preview.Confirm("Shift Dates", ShiftRows), PreviewAnswer::Apply);
    EXPECT_EQ(preview.Confirm("Shift Dates", ShiftRows), PreviewAnswer::Cancel);
    EXPECT_EQ(answers.Unexpected(), 0);
}

}
}
