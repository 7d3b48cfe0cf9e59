// The frame: menu 1000, title, size and place, and where its commands go.
#include "WindowTestSupport.h"
#include "window/ClientPlaceholder.h"
#include "window/HelpWindow.h"
#include "window/ZarvoFrame.h"
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace zarvo {
namespace {

// A client that handles the commands it is given and may refuse to close.
class ScriptedClient final : public QWidget, public FrameClient {
public:
    // The ids that HandlesCommand answers yes to. Fill it before the frame is built, as the test
    // below does, so that the menu can be enabled from it.
    std::set<int> handled;
    // Keeps the order of arrival, which the test compares with the order of choosing.
    std::vector<int> received;
    bool mayClose { true };
    int closeQuestions { 0 };

    bool CanClose() override
    {
        // Counted before the answer is given, so refused closes are counted too. A test can wait
        // on this number to know that the question was asked.
        ++closeQuestions;
        return mayClose;
    }
    bool HandlesCommand(int id) const override { return handled.count(id) > 0; }
    void Command(int id) override { received.push_back(id); }
};

class FrameTest : public testing::Test {
protected:
    // Declared before frame because members are initialized in this order and frame's initializer
    // uses the pointer. The frame's scroll area holds it as its widget, and a QScrollArea owns its
    // widget, so the fixture does not delete it.
    ClientPlaceholder* placeholder = new ClientPlaceholder;
    ZarvoFrame frame { test::BuiltModule(), ZARVO_HELP, placeholder };
};

// In a separator's row the id and the enabled flag are fillers: the loop moves on before it
// compares them.
struct ItemRow {
    const char* text; // nullptr: a separator
    int id;
    bool enabled;
};

struct PopupRow {
    const char* text;
    std::vector<ItemRow> items;
};

// The fixture's client is the placeholder, which leaves the file, view and entry commands
// disabled. Exit and the three Help items are enabled without a client that handles them.
TEST_F(FrameTest, TheMenuIsMenu1000WithOnlyTheFramesOwnCommandsEnabledForNow)
{
    const std::vector<PopupRow> expected = {
        { "&File",
            { { "&Load...", 1001, false }, { "&Save", 1002, false }, { "Save &As...", 1003, false },
                { nullptr, 0, false }, { "&Revert", 1004, false }, { nullptr, 0, false },
                { "E&xit     Alt+F4", 24310, true } } },
        { "&View",
            { { "Sort by &Name", 1021, false }, { "Sort by &Type", 1022, false }, { "Sort by &Size", 1023, false },
                { "Sort by &Date", 1024, false }, { nullptr, 0, false }, { "View All Files", 1025, false },
                { "&Long File Names", 1026, false } } },
        { "&Entries",
            { { "&BackUp Entries", 1031, false }, { "&Restore Entries", 1032, false },
                { "&Undo Last Change", 1030, false }, { nullptr, 0, false }, { "&Copy...", 1034, false },
                { "&Move...", 1033, false }, { "&Delete...", 1035, false }, { "&Rename...", 1036, false },
                { nullptr, 0, false }, { "Properties...", 1037, false }, { nullptr, 0, false },
                { "&Shift Dates...", 1051, false }, { "Dates from &Pictures", 1052, false },
                { "Dates from &Names...", 1053, false } } },
        { "&Help",
            { { "&Index...", 1041, true }, { "&Search for Help...", 1042, true }, { nullptr, 0, false },
                { "&About...", 1045, true } } },
    };
    // An id that is not listed here must have no shortcut at all; the comparison below then
    // expects an empty string.
    const std::map<int, std::string> StandardKeys
        = { { 1001, "Ctrl+O" }, { 1002, "Ctrl+S" }, { 24310, "Ctrl+Q" }, { 1041, "F1" } };
    const QList<QAction*> bar = frame.menuBar()->actions();
    // Sizes are asserted before indexing, here and for the items, so that a missing menu stops the
    // test instead of reading past the list's end.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(expected.size()));
    for (size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].text);
        EXPECT_EQ(bar[p]->text().toStdString(), expected[p].text);
        ASSERT_NE(bar[p]->menu(), nullptr);
        const QList<QAction*> items = bar[p]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[p].items.size()));
        for (size_t i = 0; i < expected[p].items.size(); ++i) {
            const ItemRow& row = expected[p].items[i];
            // A separator's text is null and cannot be made into a string, so a word stands in for
            // it.
            SCOPED_TRACE(row.text ? row.text : "separator");
            if (!row.text) {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            EXPECT_FALSE(items[i]->isSeparator());
            EXPECT_EQ(items[i]->text().toStdString(), row.text);
            // The command's id travels in the action's data.
            EXPECT_EQ(items[i]->data().toInt(), row.id);
            EXPECT_EQ(items[i]->isEnabled(), row.enabled);
            // The standard keys; Alt+F4 in Exit's text is the system's close key, not the item's.
            const auto shortcut = StandardKeys.find(row.id);
            // The portable form spells the keys the same way on every platform and in every
            // language, unlike the native form.
            EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText).toStdString(),
                shortcut == StandardKeys.end() ? "" : shortcut->second);
        }
    }
}

TEST_F(FrameTest, CaptionIsTheTitleThenTheDocumentTitleForm)
{
    EXPECT_EQ(frame.windowTitle(), "Zarvo");
    struct Case {
        const char* document;
        int index;
        const char* caption;
    };
    // The rows run in this order on one frame, and the last depends on the one before it: -1 must
    // leave PLAN.ZVS:2 standing. Index 0 adds no number, a positive one is added after a colon,
    // and an empty document gives the bare title.
    const Case cases[] = {
        { "WORK.ZVS", 0, "Zarvo - WORK.ZVS" }, { "", 0, "Zarvo" }, { "PLAN.ZVS", 2, "Zarvo - PLAN.ZVS:2" },
        { "IGNORED.ZVS", -1, "Zarvo - PLAN.ZVS:2" }, // a negative index leaves the caption
    };
    // Called through the DocumentTitle interface that the frame implements, not through the
    // frame's own type.
    DocumentTitle& caption = frame;
    for (const auto& c : cases) {
        caption.SetDocTitle(c.document, c.index);
        EXPECT_EQ(frame.windowTitle().toStdString(), c.caption) << c.document << " " << c.index;
    }
}

TEST_F(FrameTest, FrameIs600By420CentredWithoutSizingBorderOrMaximizeBox)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->geometry(), QRect(0, 0, 800, 800)) << "the offscreen screen's size changed";
    frame.PlaceOn(*screen);
    frame.show();
    // Centred on the 800 x 800 screen: (800 - 600) / 2 = 100 and (800 - 420) / 2 = 190.
    EXPECT_EQ(frame.pos(), QPoint(100, 190));
    EXPECT_EQ(frame.size(), QSize(600, 420));
    // Equal minimum and maximum sizes are what keep the user from resizing the frame.
    EXPECT_EQ(frame.minimumSize(), QSize(600, 420));
    EXPECT_EQ(frame.maximumSize(), QSize(600, 420));
    const Qt::WindowFlags flags = frame.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(frame.windowIcon().isNull());
    // The client inside the area that scrolls it on a screen too small for the frame.
    EXPECT_EQ(frame.ClientArea().widget(), placeholder);
    EXPECT_EQ(frame.centralWidget(), &frame.ClientArea());
    test::SaveScreenshot(frame, "frame");
}

TEST_F(FrameTest, ExitClosesTheFrameAndTheHelpWindowWithIt)
{
    frame.show();
    frame.Action(1041)->trigger();
    // The help must be seen open first, otherwise finding it closed at the end would prove
    // nothing.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return frame.Help().isVisible(); }));
    frame.Action(24310)->trigger();
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return !frame.isVisible(); }));
    EXPECT_FALSE(frame.Help().isVisible());
}

TEST(FrameClientTest, ClientsCommandsAreEnabledAndReachItAndItDecidesTheClose)
{
    auto* client = new ScriptedClient;
    // Set before the frame is constructed, because the enabled state of its menu items is checked
    // without any further call to refresh it.
    client->handled = { 1021, 1031 };
    ZarvoFrame frame(test::BuiltModule(), ZARVO_HELP, client);
    frame.show();
    EXPECT_TRUE(frame.Action(1021)->isEnabled());
    EXPECT_TRUE(frame.Action(1031)->isEnabled());
    EXPECT_FALSE(frame.Action(1022)->isEnabled());
    frame.Action(1031)->trigger();
    frame.Action(1021)->trigger();
    // Called directly because triggering a disabled action does nothing, so the menu could not
    // bring this id to the frame.
    frame.Dispatch(1022); // not the client's: nothing happens
    // Commands run from the event loop, in the order chosen.
    EXPECT_TRUE(client->received.empty());
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return client->received.size() == 2; }));
    // 1031 was chosen before 1021, so a delivery sorted by id or by menu position would fail.
    EXPECT_EQ(client->received, (std::vector<int> { 1031, 1021 }));

    client->mayClose = false;
    frame.Action(1041)->trigger();
    frame.Action(24310)->trigger();
    // Waits for the question and not for a change of the window, since a refused close changes
    // nothing that could be awaited.
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return client->closeQuestions == 1; }));
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.Help().isVisible()); // the program goes on, and so does its help
    client->mayClose = true;
    // close() asks the client and closes within the call, so unlike Exit from the menu it needs no
    // wait before the help is checked.
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.Help().isVisible());
}

}
}
