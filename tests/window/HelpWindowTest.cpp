// The help window over zarvo.html: index, keyword search, quit.
#include "WindowTestSupport.h"
#include "window/HelpWindow.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

std::vector<std::string> ShownTopics(const QListWidget& index)
{
    std::vector<std::string> topics;
    for (int row = 0; row < index.count(); ++row)
        if (!index.item(row)->isHidden())
            topics.push_back(index.item(row)->text().toStdString());
    return topics;
}

TEST(HelpWindowTest, TheIndexListsTheDocumentsTopicsAndOpensAtTheFirst)
{
    HelpWindow help(ZARVO_HELP);
    help.ShowIndex();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(ShownTopics(*help.Index()),
        (std::vector<std::string> { "What Zarvo does", "The window", "The stamp time", "Stamping files",
            "The file list", "Drives and directories", "List Files of Type", "File menu", "View menu", "Entries menu",
            "Help menu", "The command line" }));
    EXPECT_EQ(help.Index()->currentRow(), 0);
    test::SaveScreenshot(help, "help");
}

TEST(HelpWindowTest, SearchNarrowsTheIndexByKeywordAndFindsItInTheText)
{
    HelpWindow help(ZARVO_HELP);
    help.ShowSearch();
    QApplication::setActiveWindow(&help);
    QTest::keyClicks(help.SearchField(), "MENU");
    EXPECT_EQ(ShownTopics(*help.Index()),
        (std::vector<std::string> { "File menu", "View menu", "Entries menu", "Help menu" }));
    EXPECT_EQ(help.Index()->currentItem()->text(), "File menu");

    QTest::keyClick(help.SearchField(), Qt::Key_Return);
    EXPECT_EQ(help.Browser()->textCursor().selectedText().toLower(), "menu");
    // The index again shows every topic.
    help.ShowIndex();
    EXPECT_EQ(ShownTopics(*help.Index()).size(), 12u);
}

// A keyword that neither a topic nor the text holds is said under the field, also on Enter;
// clearing the field takes away the mark of the last place found.
TEST(HelpWindowTest, ASearchThatFindsNothingIsSaidAndAClearedFieldLeavesNoMark)
{
    HelpWindow help(ZARVO_HELP);
    help.ShowSearch();
    QApplication::setActiveWindow(&help);
    QTest::keyClicks(help.SearchField(), "menu");
    QTest::keyClick(help.SearchField(), Qt::Key_Return);
    ASSERT_TRUE(help.Browser()->textCursor().hasSelection());
    EXPECT_FALSE(help.SearchResult()->isVisible());
    help.SearchField()->selectAll();
    QTest::keyClick(help.SearchField(), Qt::Key_Backspace);
    EXPECT_FALSE(help.Browser()->textCursor().hasSelection());

    QTest::keyClicks(help.SearchField(), "qwxz");
    EXPECT_TRUE(ShownTopics(*help.Index()).empty());
    EXPECT_TRUE(help.SearchResult()->isVisible());
    EXPECT_EQ(help.SearchResult()->text(), "Nothing found for \"qwxz\".");
    QTest::keyClick(help.SearchField(), Qt::Key_Return);
    EXPECT_TRUE(help.SearchResult()->isVisible());
    QApplication::processEvents(); // the layout makes room for the text
    test::SaveScreenshot(help, "help-nothing-found");
    help.ShowIndex();
    EXPECT_FALSE(help.SearchResult()->isVisible());
}

// It opens centred over the window it belongs to, and Escape closes it.
TEST(HelpWindowTest, OpensOverItsOwnerAndEscapeClosesIt)
{
    QWidget owner;
    owner.setGeometry(80, 60, 600, 420); // room around it on the 800 x 600 offscreen screen
    owner.show();
    HelpWindow help(ZARVO_HELP, &owner);
    help.ShowIndex();
    ASSERT_TRUE(help.isVisible());
    const QPoint offset = help.frameGeometry().center() - owner.frameGeometry().center();
    // Within the few pixels of a frame that is measured only once the window is shown.
    EXPECT_LE(offset.manhattanLength(), 8) << offset.x() << ", " << offset.y();
    QApplication::setActiveWindow(&help);
    QTest::keyClick(help.Index(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    help.ShowSearch();
    QApplication::setActiveWindow(&help);
    QTest::keyClick(help.SearchField(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpWindowTest, QuitClosesTheWindow)
{
    HelpWindow help(ZARVO_HELP);
    help.ShowIndex();
    help.Quit();
    EXPECT_FALSE(help.isVisible());
    help.Quit(); // quitting a closed help is harmless
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpWindowTest, AMissingDocumentIsSaidInTheWindow)
{
    HelpWindow help("/nonexistent/zarvo.html");
    help.ShowIndex();
    EXPECT_TRUE(help.Browser()->toPlainText().startsWith("The help document /nonexistent/zarvo.html cannot be read"))
        << help.Browser()->toPlainText().toStdString();
    EXPECT_EQ(help.Index()->count(), 0);
}

}
}
