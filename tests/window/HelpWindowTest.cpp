// The help window over zarvo.html: index, keyword search, quit.
#include "WindowTestSupport.h"
#include "window/HelpWindow.h"
#include <QApplication>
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
            (std::vector<std::string> { "What Zarvo does", "The window", "The stamp time", "Stamping files", "The file list",
                "Drives and directories", "List Files of Type", "File menu", "View menu", "Entries menu", "Help menu",
                "The command line" }));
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
