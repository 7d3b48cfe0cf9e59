// The main window over a real directory: its template, the first scan, the delayed refresh, the
// lists, the commands that reach the logic, stamping and the question at close.
#include "OwnerDrawnTestSupport.h"
#include "WindowTestSupport.h"
#include "tests/realfaults/ScratchMount.h"
#include "tests/support/FakeXdgUtils.h"
#include "tests/support/Fakes.h"
#include "tests/support/HostFileText.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/ZoneGuard.h"
#include "window/DialogUnits.h"
#include "window/HelpWindow.h"
#include "window/InputDlg.h"
#include "window/ModuleImages.h"
#include "window/PropDlg.h"
#include "window/QtInputDialog.h"
#include "window/ThreeStateBox.h"
#include "window/RefreshTimer.h"
#include "window/StartDirectory.h"
#include "window/StatusFields.h"
#include "window/TDrawDirLB.h"
#include "window/TDrawDrvCB.h"
#include "window/TDrawLB.h"
#include "window/TVxButton.h"
#include "window/TVxComboBox.h"
#include "window/ZarvoFrame.h"
#include "window/ZarvoMain.h"
#include "window/AskTextDlg.h"
#include "window/PreviewDlg.h"
#include "platform/dos/ExactTimeText.h"
#include "stamping/PictureDate.h"
#include <QTableWidget>
#include "window/QtCopyDialog.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/HostFault.h"
#include "platform/host/HostFiles.h"
#include <QAbstractItemView>
#include "catalogue/FreeSpaceText.h"
#include "catalogue/Catalogue.h"
#include <cerrno>
#include <sys/statvfs.h>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// The host time of a local date and time in the zone the test runs in (UTC, then a zone with
// daylight saving).
int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}
// What TypeStampTime types, and the date MakeFile gives a file unless told otherwise.
int64_t TypedSeconds()
{
    return LocalSeconds(2001, 3, 15, 10, 30, 0);
}
int64_t MadeSeconds()
{
    return LocalSeconds(1996, 7, 4, 0, 0, 0);
}

// The zone this run names (CTest runs each case in UTC and again in a zone with daylight
// saving); UTC when run by hand without one.
const char* RunZone()
{
    const char* zone = std::getenv("TZ");
    return zone ? zone : "UTC";
}

class ScriptedDialogs final : public SettingsDialogs {
public:
    std::deque<std::optional<std::string>> answers;
    int runs { 0 };
    std::vector<FileDialogKind> kinds; // of each dialog asked for, in turn
    std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override
    {
        ++runs;
        kinds.push_back(request.kind);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// D: is the test's directory and current, C: a second drive beside it.
class MainWindowTest : public testing::Test {
protected:
    test::ZoneGuard zone { RunZone() };
    test::TempDirectory dir;
    std::string otherDrive = dir.ConfigPath() + "/../cdrive";
    test::FakeMessageBoxes boxes;
    ScriptedDialogs dialogs;
    test::FakeClock clock;
    test::FakeInputDialog input;
    QtInputDialog windowsInput { nullptr };
    InputDialog* inputHost = &input;
    ZarvoMain* main = nullptr;
    std::unique_ptr<ZarvoFrame> frame;
    int scans = 0;

    void SetUp() override
    {
        std::filesystem::create_directories(otherDrive);
        const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
        std::filesystem::create_directories(devices);
        std::filesystem::create_directory_symlink(otherDrive, devices + "/c:");
        std::filesystem::create_directory_symlink(dir.Path(), devices + "/d:");
        ASSERT_TRUE(InitialiseDrives().ok());
        clock.now = { 2024, 6, 1, 9, 15, 30 };
    }

    void Open()
    {
        main = new ZarvoMain(test::BuiltModule(), colours, { boxes, dialogs, clock, *inputHost });
        QObject::connect(main, &ZarvoMain::scanFinished, [this] { ++scans; });
        frame = std::make_unique<ZarvoFrame>(test::BuiltModule(), ZARVO_HELP, main);
        main->SetupWindow(*frame);
        frame->show();
    }

    // The file commands ask through dialog 2005 itself, as in the program.
    void OpenWithTheWindowsInputDialog()
    {
        inputHost = &windowsInput;
        Open();
    }

    // Waits for the scan under way, then until no other is due: every scan comes from the
    // refresh timer, so one more would be seen here.
    void SettleScans(int expected)
    {
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return scans >= expected && !main->Refresh().Pending(); }, 3000))
            << scans << " scans";
        EXPECT_EQ(scans, expected);
    }

    std::string Field(StatusField field) const { return main->Status().FieldText(field); }

    std::vector<std::string> Items(const TVxListBox& list) const
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i)
            items.push_back(list.GetString(i));
        return items;
    }

    QLineEdit& Edit(int id) const { return *qobject_cast<QLineEdit*>(main->Control(id)); }

    void TypeInto(QLineEdit& edit, const char* text)
    {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
    }

    // "Use settings", and 3-15-2001 10:30:00 AM typed into the fields: TypedSeconds().
    void TypeStampTime()
    {
        qobject_cast<QRadioButton*>(main->Control(137))->click();
        const std::pair<int, const char*> fields[]
            = { { 125, "3" }, { 126, "15" }, { 127, "2001" }, { 128, "10" }, { 129, "30" }, { 130, "0" } };
        for (const auto& [id, text] : fields)
            TypeInto(Edit(id), text);
    }

    // As a mouse gives it: the first press selects, the second one is the double click.
    static void DoubleClick(QListWidget& list, QPoint at)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    // Selects the lines as a user does: a click, then Ctrl+clicks.
    void SelectLines(std::initializer_list<int> lines)
    {
        TDrawLB& list = main->FileList();
        bool first = true;
        for (int line : lines) {
            const QPoint at = list.visualRect(list.model()->index(line, 0)).center();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier, at);
            first = false;
        }
    }

    // Chooses the command as the menu sends it and waits until every dialog it opens is
    // answered and closed.
    void RunAnswered(const std::function<void()>& choose, test::ModalAnswers& answers)
    {
        choose();
        EXPECT_TRUE(test::ProcessEventsUntil(
            [&] { return answers.AllAnswered() && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(answers.Unexpected(), 0);
    }
    void FromTheMenu(int id, test::ModalAnswers& answers)
    {
        RunAnswered([&] { frame->Action(id)->trigger(); }, answers);
    }
    void FromTheContextMenu(int id, test::ModalAnswers& answers)
    {
        RunAnswered(
            [&] {
                const std::unique_ptr<QMenu> menu = main->FileList().ContextMenu();
                for (QAction* action : menu->actions())
                    if (action->data().toInt() == id)
                        action->trigger();
            },
            answers);
    }

    static QString Shown(const QDialog& dialog, int id)
    {
        QWidget* control = static_cast<const TemplateDialog&>(dialog).Control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        return control ? control->property("text").toString() : QString("(no control %1)").arg(id);
    }
    static void Press(QDialog& dialog, int id)
    {
        QTest::mouseClick(static_cast<TemplateDialog&>(dialog).Control(id), Qt::LeftButton);
    }

    bool Exists(const char* name) const { return std::filesystem::exists(dir.HostPath(name)); }

    SystemColours colours = ReadSystemColours(QApplication::palette());
};

struct ControlRow {
    int id;
    const char* kind;
    const char* text;
    const char* name;
    QRect units;
};

TEST_F(MainWindowTest, TemplateHasEveryControlByIdKindTextAndNameAtItsDialogUnits)
{
    Open();
    const ControlRow rows[] = {
        { 133, "zarvo::TDrawDirLB", "", "Directories:", { 247, 92, 87, 94 } },
        { 132, "zarvo::TDrawLB", "", "Files", { 8, 42, 228, 168 } },
        { 125, "QLineEdit", "", "Mon.", { 8, 18, 13, 12 } },
        { 126, "QLineEdit", "", "Day", { 27, 18, 13, 12 } },
        { 127, "QLineEdit", "", "Year", { 46, 18, 21, 12 } },
        { 128, "QLineEdit", "", "Hr.", { 77, 18, 13, 12 } },
        { 129, "QLineEdit", "", "Min.", { 96, 18, 13, 12 } },
        { 130, "QLineEdit", "", "Sec.", { 115, 18, 13, 12 } },
        { 131, "zarvo::TVxButton", "", "AM/PM", { 135, 18, 15, 13 } },
        { 137, "QRadioButton", "Use settings", "", { 165, 9, 66, 12 } },
        { 138, "QRadioButton", "Use system time", "", { 165, 21, 66, 12 } },
        { 136, "QPushButton", "S T A M P", "", { 246, 8, 88, 23 } },
        { 150, "QLabel", nullptr, "Totals", { 10, 221, 103, 10 } },
        { 151, "QLabel", nullptr, "Selection", { 120, 221, 102, 10 } },
        { 152, "QLabel", nullptr, "Free space", { 230, 221, 101, 10 } },
        { 153, "QLabel", nullptr, "Current directory", { 246, 78, 91, 10 } },
    };
    const BaseUnits units = main->TemplateUnits();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        QWidget* control = main->Control(row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.kind);
        QRect expected = DialogUnitRect(units, { row.units.x(), row.units.y(), row.units.width(), row.units.height() });
        if (row.id == 131)
            expected.setSize({ 24, 20 }); // the clock button: one cell of its picture, whole
        EXPECT_EQ(control->geometry(), expected);
        if (*row.name) {
            EXPECT_EQ(control->accessibleName().toStdString(), row.name);
        }
        if (row.text && *row.text) {
            EXPECT_EQ(control->property("text").toString().toStdString(), row.text);
        }
    }
    // The combo boxes: at their place, their height that of their selection field.
    for (const auto& [id, x, y, width] : { std::tuple { 134, 246, 197, 88 }, std::tuple { 135, 246, 50, 88 } }) {
        const QRect expected = DialogUnitRect(units, { x, y, width, 8 });
        EXPECT_EQ(main->Control(id)->geometry().topLeft(), expected.topLeft()) << id;
        EXPECT_EQ(main->Control(id)->width(), expected.width()) << id;
    }
    EXPECT_EQ(main->Control(135)->accessibleName(), "Drives:");
    EXPECT_EQ(main->Control(134)->accessibleName(), "List Files of Type:");
    const std::pair<int, int> limits[] = { { 125, 2 }, { 126, 2 }, { 127, 4 }, { 128, 2 }, { 129, 2 }, { 130, 2 } };
    for (const auto& [id, limit] : limits) {
        EXPECT_EQ(Edit(id).maxLength(), limit) << id;
        EXPECT_TRUE(Edit(id).alignment() & Qt::AlignRight) << id;
    }
    for (int id : { 150, 151, 152, 153 })
        EXPECT_EQ(main->Control(id)->font().pixelSize(), 11) << id;
    EXPECT_TRUE(qobject_cast<QPushButton*>(main->Control(136))->isDefault());
    // The whole template stands inside the frame.
    const QSize whole = DialogUnitRect(units, { 0, 0, 343, 238 }).size();
    EXPECT_GE(main->width(), whole.width());
    EXPECT_GE(main->height(), whole.height());
}

// What the labels, buttons and status fields show fits their boxes: a clipped text is the
// first thing a user sees of a face too wide for the template.
TEST_F(MainWindowTest, EveryTextFitsItsBoxTheLongStatusTextsToo)
{
    Open();
    main->Status().SetFieldText(StatusField::Totals, "Total 1024 of 1100 Files ( 370 MB )");
    main->Status().SetFieldText(StatusField::Selection, "Selected 1024 Files ( 123 MB )");
    main->Status().SetFieldText(StatusField::FreeSpace, "D: 83.4 GB free, 270 GB total");
    main->Status().SetFieldText(StatusField::Directory, R"(c:\...\projects\sources)");
    int checked = 0;
    for (QWidget* child : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            text = button->text();
        if (text.isEmpty())
            continue;
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(child->sizeHint().width(), child->width());
        EXPECT_LE(QFontMetrics(child->font()).height(), child->height());
        ++checked;
    }
    EXPECT_EQ(checked, 6 + 3 + 2 + 1 + 4); // date labels, list labels, radios, S T A M P, status fields
}

// The tests whose names end in AtEveryScale run again at twice and one and a half times the
// size, where the offscreen screen of 800 x 800 is 400 x 400 and 533 x 533.

// The frame stands whole on the screen's free area; where that is too small for it, the client
// scrolls, and every control can be scrolled to and then shown whole.
TEST_F(MainWindowTest, EveryControlCanBeReachedWholeAtEveryScale)
{
    Open();
    const QScreen& screen = *frame->screen();
    frame->PlaceOn(screen);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return frame->isVisible(); }));
    EXPECT_TRUE(screen.availableGeometry().contains(frame->frameGeometry()))
        << frame->frameGeometry().width() << "x" << frame->frameGeometry().height() << " on "
        << screen.availableGeometry().width() << "x" << screen.availableGeometry().height();
    QScrollArea& area = frame->ClientArea();
    // The scroll bars take their ranges once the cut frame's new size has arrived.
    const auto laidOut = [&] {
        return area.horizontalScrollBar()->maximum() == std::max(0, main->width() - area.viewport()->width())
            && area.verticalScrollBar()->maximum() == std::max(0, main->height() - area.viewport()->height());
    };
    EXPECT_TRUE(test::ProcessEventsUntil(laidOut, 2000));
    int reached = 0;
    for (QWidget* control : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->property("zarvoId").isValid())
            continue;
        SCOPED_TRACE(control->objectName().toStdString() + " " + control->metaObject()->className());
        // Scrolled as far as it goes towards the control's top left corner.
        area.horizontalScrollBar()->setValue(control->x());
        area.verticalScrollBar()->setValue(control->y());
        const QRect shown(control->mapTo(area.viewport(), QPoint(0, 0)), control->size());
        // The offscreen screen at twice the size is 400 pixels wide, narrower than the file list:
        // a control wider or taller than the view fills it that way.
        const QRect view = area.viewport()->rect();
        const bool whole = (shown.left() >= 0 && shown.right() <= view.right())
            || (shown.left() <= 0 && shown.right() >= view.right());
        const bool wholeDown = (shown.top() >= 0 && shown.bottom() <= view.bottom())
            || (shown.top() <= 0 && shown.bottom() >= view.bottom());
        EXPECT_TRUE(whole && wholeDown) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                                        << shown.height() << " in " << area.viewport()->width() << "x"
                                        << area.viewport()->height();
        ++reached;
    }
    EXPECT_EQ(reached, 18); // the template's controls with an id
    test::SaveScreenshot(*frame, "main-window-on-the-screen");
}

// The template fills the frame: as much room right of S T A M P as left of the file list, and
// the rule above the status line runs from edge to edge.
TEST_F(MainWindowTest, TheTemplateFillsTheFrameAtEveryScale)
{
    Open();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return frame->isVisible(); }));
    const int leftMargin = main->Control(132)->x();
    const int rightMargin = main->width() - main->Control(136)->geometry().right() - 1;
    EXPECT_NEAR(rightMargin, leftMargin, 4);
    EXPECT_GE(main->width(), 600);
    const QImage shown = main->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    int ruleRow = static_cast<int>(DialogUnitRect(main->TemplateUnits(), { 0, 217, 0, 0 }).y() * ratio);
    while (ruleRow < shown.height() && QColor(shown.pixel(shown.width() / 2, ruleRow)) != Qt::black)
        ++ruleRow;
    ASSERT_LT(ruleRow, shown.height()) << "no rule";
    int black = 0;
    for (int x = 0; x < shown.width(); ++x)
        black += QColor(shown.pixel(x, ruleRow)) == Qt::black;
    EXPECT_EQ(black, shown.width()) << "the rule stops short";
}

// Each list's one-pixel frame is drawn on all four sides, at a fractional scale too: some
// device pixel of its first and last columns and rows is not the window's colour.
TEST_F(MainWindowTest, TheListsFramesAreWholeAtEveryScale)
{
    Open();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return frame->isVisible(); }));
    const QColor background = main->palette().color(QPalette::Window);
    for (int id : { 132, 133 }) {
        QWidget& list = *main->Control(id);
        // Cut from the whole frame, so that the list stands at its device pixels in the window.
        const QImage whole = frame->grab().toImage();
        const double ratio = whole.devicePixelRatio();
        const QRect at(list.mapTo(frame.get(), QPoint(0, 0)), list.size());
        const QImage shown
            = whole.copy(QRectF(QPointF(at.topLeft()) * ratio, QSizeF(at.size()) * ratio).toAlignedRect());
        const int width = shown.width(), height = shown.height();
        const int edgeColumn = static_cast<int>((list.width() - 1) * ratio);
        const int edgeRow = static_cast<int>((list.height() - 1) * ratio);
        const auto drawn = [&](QRect band) {
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    if (QColor(shown.pixel(x, y)) != background)
                        return true;
            return false;
        };
        const int across = static_cast<int>(ratio + 0.99);
        EXPECT_TRUE(drawn({ 0, height / 2, across, 1 })) << id << " loses its left edge";
        EXPECT_TRUE(drawn({ edgeColumn, height / 2, width - edgeColumn, 1 })) << id << " loses its right edge";
        EXPECT_TRUE(drawn({ width / 3, 0, 1, across })) << id << " loses its top edge";
        EXPECT_TRUE(drawn({ width / 3, edgeRow, 1, height - edgeRow })) << id << " loses its bottom edge";
    }
}

TEST_F(MainWindowTest, SetupFillsTheListsAndScansAtOnce)
{
    dir.MakeFile("NOTES.TXT", 100);
    dir.MakeFile("PLAN.DOC", 2000);
    dir.MakeDirectory("sub");
    Open();
    // No defaults file yet: a first start, not a fault, so nothing is said; the clock gives
    // the stamp time.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.back().text;
    EXPECT_EQ(Edit(125).text(), "06");
    EXPECT_EQ(Edit(127).text(), "2024");

    ASSERT_EQ(main->TypeList().GetCount(), 10);
    EXPECT_EQ(main->TypeList().GetString(0), "*.*");
    EXPECT_EQ(main->TypeList().GetString(3), "*.c;*.cpp;*.h");
    EXPECT_EQ(main->TypeList().currentText(), "*.*");
    EXPECT_EQ(main->DriveList().GetCount(), 2);
    EXPECT_EQ(main->DriveList().GetString(0), "C:");
    EXPECT_EQ(main->DriveList().GetString(1), "D:");
    EXPECT_EQ(main->DriveList().GetSelIndex(), 1);
    EXPECT_EQ(main->CurDir(), "d:");
    EXPECT_EQ(Items(main->DirList()), (std::vector<std::string> { "d:\\", "sub" }));
    EXPECT_EQ(main->DirList().Level(0), 0);
    EXPECT_EQ(main->DirList().Level(1), 1);
    EXPECT_EQ(Field(StatusField::Directory), "d:");
    EXPECT_EQ(Field(StatusField::FreeSpace).rfind("D: ", 0), 0u) << Field(StatusField::FreeSpace);

    // The first turn of the event loop shows the window with its list: one scan, none
    // waiting for the refresh delay.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(scans, 1);
    EXPECT_FALSE(main->Refresh().Pending());
    EXPECT_EQ(main->Settings().SettingsChanged, 0);
    EXPECT_EQ(Field(StatusField::Totals), "Total 2 Files ( 2.10 KB )");
    EXPECT_EQ(Field(StatusField::Selection), "Selected 0 Files ( 0 Bytes )");
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    ASSERT_EQ(main->FileList().LineCount(), 2);
    EXPECT_EQ(main->FileList().GetString(0).rfind("notes.txt", 0), 0u);
}

TEST_F(MainWindowTest, StartReadsTheDirectoryOnceForBothLists)
{
    dir.MakeFile("NOTES.TXT", 100);
    dir.MakeDirectory("sub");
    ArmHostFault({ .counted = CallBit(HostCall::FdOpenDir) });
    Open();
    SettleScans(1);
    EXPECT_EQ(DisarmHostFaults().counted, 1u);
    EXPECT_EQ(Items(main->DirList()), (std::vector<std::string> { "d:\\", "sub" }));
    ASSERT_EQ(main->FileList().LineCount(), 1);
    EXPECT_EQ(main->FileList().GetString(0).rfind("notes.txt", 0), 0u);
}

TEST_F(MainWindowTest, ABurstOfRefreshRequestsGivesOneScanAfterTheLast)
{
    Open();
    SettleScans(1);
    // No event is handled until the first request's delay has run out, so the timer cannot
    // fire in between however slow the machine; a request then must start the delay over,
    // or the events handled next would fire the overdue timer.
    main->Refresh().RequestRefresh();
    while (main->Refresh().RemainingMs() > 0) {}
    main->Refresh().RequestRefresh();
    EXPECT_GT(main->Refresh().RemainingMs(), 0);
    for (int i = 0; i < 3; ++i)
        main->Refresh().RequestRefresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(Field(StatusField::Totals), "Working...");
    EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(scans, 1);
    SettleScans(2);
    EXPECT_EQ(Field(StatusField::Totals), "Total 0 Files ( 0 Bytes )");
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindowTest, SortCommandsMoveTheCheckMarkAndReorderTheList)
{
    dir.MakeFile("AAA.TXT", 100);
    dir.MakeFile("BBB.TXT", 300);
    Open();
    SettleScans(1);
    frame->UpdateCommands();
    struct Case {
        int command;
        std::vector<int> checked;
        const char* first;
    };
    const Case cases[] = {
        { 1023, { 1023 }, "bbb.txt" }, // largest first
        { 1021, { 1021 }, "aaa.txt" },
        { 1024, { 1024 }, nullptr },
    };
    EXPECT_TRUE(frame->Action(1021)->isChecked());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        frame->Dispatch(c.command);
        for (int id = 1021; id <= 1025; ++id) {
            EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
            EXPECT_EQ(frame->Action(id)->isChecked(), std::count(c.checked.begin(), c.checked.end(), id) == 1) << id;
        }
        if (c.first) {
            EXPECT_EQ(main->FileList().GetString(0).substr(0, 7), c.first);
        }
    }
    frame->Dispatch(1025);
    EXPECT_TRUE(frame->Action(1025)->isChecked());
    EXPECT_TRUE(frame->Action(1024)->isChecked());
    EXPECT_EQ(Field(StatusField::Totals), "Working...");
    SettleScans(2);
    // Every file command works once a scan has listed the directory.
    for (int id : { 1033, 1034, 1035, 1036, 1037 })
        EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
}

// The window takes the File, View and Entries commands and leaves Exit and Help to the frame;
// only the View commands carry a check mark, set as the catalogue's state is at start.
TEST_F(MainWindowTest, TheWindowTakesItsMenusCommandsAndMarksTheViewOnes)
{
    Open();
    SettleScans(1);
    struct CommandCase {
        const char* name;
        std::vector<int> ids;
        bool handled;
        std::optional<bool> checked;
    };
    const CommandCase cases[] = {
        { "File", { 1001, 1002, 1003, 1004 }, true, std::nullopt },
        { "sort by name, the start-up order", { 1021 }, true, true },
        { "the other orders, all files and long file names", { 1022, 1023, 1024, 1025, 1026 }, true, false },
        { "Entries", { 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037 }, true, std::nullopt },
        { "Exit and Help", { 24310, 1041, 1042, 1045 }, false, std::nullopt },
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : c.ids) {
            EXPECT_EQ(main->HandlesCommand(id), c.handled) << id;
            EXPECT_EQ(main->CommandChecked(id), c.checked) << id;
        }
    }
}

TEST_F(MainWindowTest, SelectionStatusFollowsTheUsersSelection)
{
    dir.MakeFile("A.TXT", 100);
    dir.MakeFile("B.TXT", 200);
    dir.MakeFile("C.TXT", 2000);
    Open();
    SettleScans(1);
    TDrawLB& list = main->FileList();
    const QRect first = list.visualRect(list.model()->index(0, 0));
    const QRect third = list.visualRect(list.model()->index(2, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(Field(StatusField::Selection), "Selected 1 File ( 100 Bytes )");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, third.center());
    EXPECT_EQ(Field(StatusField::Selection), "Selected 3 Files ( 2.30 KB )");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
    EXPECT_EQ(Field(StatusField::Selection), "Selected 2 Files ( 2.20 KB )");
}

// A pattern past 12 characters lists nothing and field 150 says why, without a box.
TEST_F(MainWindowTest, ATypedPatternPastTwelveCharactersIsNamedInTheTotalsField)
{
    dir.MakeFile("holiday-pics-1.jpg", 10);
    dir.MakeFile("notes.txt", 10);
    Open();
    SettleScans(1);
    const size_t before = boxes.shown.size();
    QLineEdit& pattern = *main->TypeList().lineEdit();
    pattern.selectAll();
    QTest::keyClicks(&pattern, "holiday-pics-*.*");
    SettleScans(2);
    EXPECT_EQ(main->FileList().LineCount(), 0);
    EXPECT_EQ(
        Field(StatusField::Totals), "The file type holiday-pics-*.* is longer than 12 characters; nothing is listed.");
    EXPECT_EQ(boxes.shown.size(), before);
}

TEST_F(MainWindowTest, TypingAPatternRescansOnceAndMarksTheSettingsLoadingThemDoesNot)
{
    dir.MakeFile("ONE.C", 10);
    dir.MakeFile("TWO.H", 10);
    dir.MakeFile("THREE.TXT", 10);
    Open();
    SettleScans(1);
    QLineEdit& pattern = *main->TypeList().lineEdit();
    pattern.selectAll();
    QTest::keyClicks(&pattern, "*.txt");
    EXPECT_EQ(main->Catalog().PatternList, "*.txt");
    EXPECT_EQ(main->Settings().SettingsChanged, 1);
    SettleScans(2);
    EXPECT_EQ(Field(StatusField::Totals), "Total 1 File ( 10 Bytes )");

    const std::string saved = dir.HostPath("WORK.ZVS");
    dialogs.answers = { saved };
    frame->Dispatch(1003); // Save As
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(frame->windowTitle(), "Zarvo - WORK.ZVS");
    EXPECT_EQ(main->Settings().SettingsChanged, 0);

    QTest::keyClicks(&pattern, ";*.c"); // "*.txt;*.c"
    EXPECT_EQ(main->Settings().SettingsChanged, 1);
    SettleScans(3);
    EXPECT_EQ(Field(StatusField::Totals), "Total 2 Files ( 20 Bytes )");

    // Load: asked about the changes (No), then the file read back: the field shows its
    // pattern list and nothing counts as changed.
    boxes.answers = { MessageAnswer::No };
    dialogs.answers = { saved };
    const size_t before = boxes.shown.size();
    frame->Dispatch(1001);
    EXPECT_EQ(boxes.shown.size(), before + 1);
    EXPECT_EQ(pattern.text(), "*.txt");
    EXPECT_EQ(main->Catalog().PatternList, "*.txt");
    EXPECT_EQ(main->Settings().SettingsChanged, 0);
    SettleScans(4);
    EXPECT_EQ(main->Settings().SettingsChanged, 0);
    EXPECT_EQ(Field(StatusField::Totals), "Total 1 File ( 10 Bytes )");
}

// The user's edits and choices notify; the program's own changes to the same controls (a
// settings load, the drive list filled) do not.
TEST_F(MainWindowTest, OnlyTheUsersChangesToTheControlsNotify)
{
    // Every change of the working directory fails as on a drive gone: one at set-up would
    // be said.
    test::FailHostCalls({ CallBit(HostCall::ChDir), ENODEV, 0 });
    Open();
    SettleScans(1);
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.back().text;

    TDrawDrvCB& drives = main->DriveList();
    QLineEdit& pattern = *main->TypeList().lineEdit();
    drives.setCurrentIndex(0);
    pattern.setText("*.c");
    Edit(125).setText("07");
    Edit(127).setText("1999");
    EXPECT_EQ(main->CurDir(), "d:");
    EXPECT_EQ(main->Catalog().PatternList, "*.*");
    EXPECT_EQ(main->Settings().SettingsChanged, 0);
    EXPECT_FALSE(main->Refresh().Pending());

    // The user's choice of C: is the first change of directory: it fails, is said, and D: stays.
    drives.setCurrentIndex(1);
    drives.setFocus();
    QTest::keyClick(&drives, Qt::Key_Up);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown.back().text.find("C:"), std::string::npos) << boxes.shown.back().text;
    EXPECT_EQ(drives.GetSelIndex(), 1);
    EXPECT_EQ(main->CurDir(), "d:");
    EXPECT_EQ(main->Settings().SettingsChanged, 0);

    TypeInto(Edit(126), "9");
    EXPECT_EQ(main->Settings().SettingsChanged, 1);
}

TEST_F(MainWindowTest, PickingAFileTypeCopiesItAndRescans)
{
    dir.MakeFile("ONE.C", 10);
    dir.MakeFile("README.TXT", 10);
    Open();
    SettleScans(1);
    TVxComboBox& types = main->TypeList();
    types.setCurrentIndex(1); // the program's change: nothing follows
    emit types.activated(1); // as the user's choice arrives
    EXPECT_EQ(types.currentText(), "*.txt");
    EXPECT_EQ(main->Catalog().PatternList, "*.txt");
    EXPECT_EQ(main->Settings().SettingsChanged, 1);
    SettleScans(2);
    EXPECT_EQ(Field(StatusField::Totals), "Total 1 File ( 10 Bytes )");
}

TEST_F(MainWindowTest, StampingFromTheFieldsChangesTheSelectedFilesAndTheList)
{
    dir.MakeFile("KEEP.TXT", 10);
    dir.MakeFile("NEW.TXT", 10);
    Open();
    SettleScans(1);
    TypeStampTime();
    EXPECT_EQ(main->Settings().SettingsChanged, 1);
    TDrawLB& list = main->FileList();
    ASSERT_EQ(list.GetString(1).substr(0, 7), "new.txt");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 0)).center());
    QTest::mouseClick(qobject_cast<QPushButton*>(main->Control(136)), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.back().text;
    EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), TypedSeconds());
    EXPECT_NE(dir.ModifiedSeconds("KEEP.TXT"), TypedSeconds());
    SettleScans(2);
    EXPECT_NE(list.GetString(1).find("03/15/01    10:30:00 am"), std::string::npos) << list.GetString(1);
    EXPECT_EQ(list.GetString(0).find("03/15/01"), std::string::npos) << list.GetString(0);
}

TEST_F(MainWindowTest, EnterInAFieldPressesTheDefaultButton)
{
    dir.MakeFile("NEW.TXT", 10);
    Open();
    SettleScans(1);
    TypeStampTime();
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    QTest::keyClick(&Edit(130), Qt::Key_Return);
    EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), TypedSeconds());
    EXPECT_EQ(Field(StatusField::Totals), "Working...");
}

// A refused value gives back the field's text from before the user's edits, not the last keys'.
TEST_F(MainWindowTest, ARefusedFieldGetsBackItsTextFromBeforeTheEdits)
{
    dir.MakeFile("NEW.TXT", 10);
    Open();
    SettleScans(1);
    qobject_cast<QRadioButton*>(main->Control(137))->click();
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    QLineEdit& month = Edit(125);
    ASSERT_EQ(month.text(), "06");
    frame->activateWindow();
    month.setFocus();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return month.hasFocus(); }));
    QTest::keyClick(&month, Qt::Key_End);
    QTest::keyClick(&month, Qt::Key_Backspace);
    QTest::keyClick(&month, Qt::Key_Backspace);
    QTest::keyClicks(&month, "13");
    const size_t before = boxes.shown.size();
    QTest::mouseClick(main->Control(136), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_EQ(month.text(), "06");
    EXPECT_TRUE(month.hasFocus());
}

// Return and the keypad's Enter act on the control that has the focus: Directories enters
// the directory, the pattern field rescans at once, Drives takes the drive; the date fields,
// the file list and the buttons press S T A M P.
TEST_F(MainWindowTest, EnterActsWhereTheFocusIs)
{
    dir.MakeFile("NEW.TXT", 10);
    dir.MakeDirectory("sub");
    Open();
    SettleScans(1);
    const int64_t made = dir.ModifiedSeconds("NEW.TXT");
    TypeStampTime();
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    struct Press {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Press presses[]
        = { { "Return", Qt::Key_Return, Qt::NoModifier }, { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier } };
    const auto settle = [&] { ASSERT_TRUE(test::ProcessEventsUntil([&] { return !main->Refresh().Pending(); })); };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        TDrawDirLB& directories = main->DirList();
        directories.setFocus();
        directories.SetSelIndex(1); // "sub", below the current d:
        QTest::keyClick(&directories, press.key, press.modifiers);
        EXPECT_EQ(main->CurDir(), "d:\\sub");
        EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), made);
        directories.SetSelIndex(0);
        QTest::keyClick(&directories, press.key, press.modifiers);
        EXPECT_EQ(main->CurDir(), "d:");
        settle();

        // The pattern applies at once: the scan is done when the key returns.
        QLineEdit& pattern = *main->TypeList().lineEdit();
        pattern.setFocus();
        TypeInto(pattern, "*.txt");
        const int before = scans;
        QTest::keyClick(&pattern, press.key, press.modifiers);
        EXPECT_EQ(scans, before + 1);
        EXPECT_FALSE(main->Refresh().Pending());
        EXPECT_EQ(main->Catalog().PatternList, "*.txt");
        EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), made);

        TDrawDrvCB& drives = main->DriveList();
        drives.setFocus();
        drives.setCurrentIndex(0); // c:, as the arrow keys leave it before the choice
        QTest::keyClick(&drives, press.key, press.modifiers);
        EXPECT_EQ(main->CurDir(), "c:");
        drives.setCurrentIndex(1);
        QTest::keyClick(&drives, press.key, press.modifiers);
        EXPECT_EQ(main->CurDir(), "d:");
        EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), made);
        settle();
    }
    // The date field, the file list and the clock button stamp.
    for (QWidget* control : { main->Control(127), main->Control(132), main->Control(131) }) {
        SCOPED_TRACE(control->accessibleName().toStdString());
        main->FileList().SelectAllItems(SelectionChange::SelectEverything);
        std::filesystem::last_write_time(dir.HostPath("NEW.TXT"), std::filesystem::file_time_type {});
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), TypedSeconds());
        settle();
    }
}

// A directory's default accessible action, the one a screen reader's "activate" takes,
// enters it as the double click does.
TEST_F(MainWindowTest, ADirectorysAccessibleActionEntersIt)
{
    dir.MakeDirectory("sub");
    Open();
    SettleScans(1);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&main->DirList());
    QAccessibleInterface* sub = list->child(1);
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->text(QAccessible::Name), "sub");
    QAccessibleActionInterface* action = sub->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_FALSE(action->actionNames().isEmpty());
    action->doAction(action->actionNames().first());
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return main->CurDir() == "d:\\sub"; })) << main->CurDir();
    SettleScans(2);
    // The keyboard's moves only move: Up selects d:\ without entering it, which would ask
    // for a scan.
    main->DirList().setFocus();
    QTest::keyClick(&main->DirList(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->CurDir(), "d:\\sub");
    EXPECT_FALSE(main->Refresh().Pending());
}

QString Read(QWidget* control, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    return access ? access->text(kind) : QString("(no interface)");
}

// What a screen reader reads where a sighted user reads the window: each status field's value
// with its name, the status bar, the combo boxes' labels, the pattern's field, the button's
// name. That a change is announced shows on the accessibility bus (the Orca test).
TEST_F(MainWindowTest, AScreenReaderReadsWhatTheWindowShows)
{
    dir.MakeFile("NEW.TXT", 10);
    Open();
    SettleScans(1);
    EXPECT_EQ(Read(main->Control(150)), "Totals: Total 1 File ( 10 Bytes )");
    EXPECT_EQ(Read(main->Control(153)), "Current directory: d:");
    QWidget* bar = nullptr;
    for (QWidget* child : main->findChildren<QWidget*>())
        if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(child);
            access && access->role() == QAccessible::StatusBar)
            bar = child;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Read(bar).toStdString(),
        "Total 1 File ( 10 Bytes ), Selected 0 Files ( 0 Bytes ), " + Field(StatusField::FreeSpace));
    SelectLines({ 0 });
    EXPECT_EQ(Read(main->Control(151)), "Selection: Selected 1 File ( 10 Bytes )");

    for (const auto& [id, label] : { std::pair { 135, "Drives:" }, std::pair { 134, "List Files of Type:" } }) {
        const auto labels = QAccessible::queryAccessibleInterface(main->Control(id))->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << id;
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), label) << id;
    }
    EXPECT_EQ(Read(main->TypeList().lineEdit()), "List Files of Type:");
    EXPECT_EQ(Read(main->Control(136)), "Stamp");
}

// The date fields read whole, the word at their end included, where the toolkit's own
// interface lost the last digit and never returned.
TEST_F(MainWindowTest, ADateFieldReadsItsWholeValueByWordAndByCharacter)
{
    Open();
    Edit(127).setText("2026");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&Edit(127))->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), "2026");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 4));
    EXPECT_EQ(text->textAtOffset(3, QAccessible::CharBoundary, &start, &end), "6");
    text->attributes(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 4));
    EXPECT_EQ(text->text(0, text->characterCount()), "2026");
    EXPECT_EQ(Read(&Edit(127), QAccessible::Value), "2026");
    EXPECT_EQ(Read(&Edit(127)), "Year");
}

// Shift+F10 opens the file list's menu, as the menu key does.
TEST_F(MainWindowTest, ShiftF10OpensTheFileListsMenu)
{
    dir.MakeFile("NEW.TXT", 10);
    Open();
    SettleScans(1);
    QStringList shown;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                shown.append(action->text());
            menu->close();
        }
    });
    QTest::keyClick(&main->FileList(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(shown.contains("Select All")) << shown.join("|").toStdString();
}

// Every control the keyboard reaches shows that it has the focus: the pixels change.
TEST_F(MainWindowTest, FocusIsDrawnOnTheStampAndClockButtons)
{
    Open();
    QApplication::setActiveWindow(frame.get());
    for (int id : { 136, 131 }) {
        SCOPED_TRACE(id);
        QWidget* control = main->Control(id);
        main->Control(127)->setFocus();
        const QImage without = control->grab().toImage();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        const QImage with = control->grab().toImage();
        test::SaveScreenshot(*control, id == 136 ? "stamp-button-focus" : "clock-button-focus");
        int changed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                changed += with.pixel(x, y) != without.pixel(x, y);
        EXPECT_GE(changed, 20);
    }
}

TEST_F(MainWindowTest, BackUpThenStampThenRestorePutsTheDatesBackThroughTheMenu)
{
    dir.MakeFile("NEW.TXT", 10);
    Open();
    SettleScans(1);
    frame->Dispatch(1031);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown.back().text.find("saved in zarvo.log"), std::string::npos) << boxes.shown.back().text;
    SettleScans(2); // zarvo.log is listed now

    TypeStampTime();
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    main->Stamp();
    ASSERT_EQ(dir.ModifiedSeconds("NEW.TXT"), TypedSeconds());
    SettleScans(3);

    frame->Dispatch(1032);
    EXPECT_EQ(dir.ModifiedSeconds("NEW.TXT"), MadeSeconds());
    SettleScans(4);
    EXPECT_NE(main->FileList().GetString(0).find("07/04/96"), std::string::npos) << main->FileList().GetString(0);
}

TEST_F(MainWindowTest, RevertReadsTheCurrentSettingsFileBackWithoutMarkingThem)
{
    Open();
    SettleScans(1);
    dialogs.answers = { dir.HostPath("BACK.ZVS") };
    frame->Dispatch(1003);
    TypeInto(Edit(127), "1999");
    QTest::keyClicks(main->TypeList().lineEdit(), "x");
    ASSERT_EQ(main->Settings().SettingsChanged, 1);
    frame->Dispatch(1004);
    EXPECT_EQ(Edit(127).text(), "2024");
    EXPECT_EQ(main->TypeList().currentText(), "*.*");
    EXPECT_EQ(main->Catalog().PatternList, "*.*");
    EXPECT_EQ(main->Settings().SettingsChanged, 0);
    EXPECT_EQ(dialogs.runs, 1); // Revert asks for no file
    SettleScans(2);
}

TEST_F(MainWindowTest, TheClockButtonsClickFlipsTheHalfDayAndMarksTheSettings)
{
    Open();
    SettleScans(1);
    ASSERT_EQ(main->Settings().SettingsChanged, 0);
    const int16_t before = main->StampTimeOf().StampPM;
    QTest::mouseClick(qobject_cast<TVxButton*>(main->Control(131)), Qt::LeftButton);
    EXPECT_NE(main->StampTimeOf().StampPM, before);
    EXPECT_EQ(main->Settings().SettingsChanged, 1);
}

TEST_F(MainWindowTest, NestedDirectoryListsItsPathThenItsSubdirectoriesAndDoubleClicksMove)
{
    dir.MakeDirectory("sub");
    dir.MakeDirectory("sub/deeper");
    dir.MakeDirectory("sub/deeper/xray");
    dir.MakeDirectory("sub/deeper/yank");
    dir.MakeDirectory("other");
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("sub/deeper")).ok());
    Open();
    SettleScans(1);
    TDrawDirLB& list = main->DirList();
    EXPECT_EQ(Items(list), (std::vector<std::string> { "d:\\", "sub", "deeper", "xray", "yank" }));
    const int levels[] = { 0, 1, 2, 3, 3 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.Level(i), levels[i]) << i;
    EXPECT_EQ(list.GetSelIndex(), 2);
    EXPECT_EQ(list.CurrentDirectoryItem(), 2);
    EXPECT_EQ(main->CurDir(), "d:\\sub\\deeper");
    EXPECT_EQ(Field(StatusField::Directory), "d:\\sub\\deeper");
    test::SaveScreenshot(*frame, "main-window-nested");

    struct Step {
        int item;
        const char* curDir;
        std::vector<std::string> items;
    };
    const Step steps[] = {
        { 2, "d:\\sub\\deeper", { "d:\\", "sub", "deeper", "xray", "yank" } }, // the current one: nothing
        { 3, "d:\\sub\\deeper\\xray", { "d:\\", "sub", "deeper", "xray" } },
        { 1, "d:\\sub", { "d:\\", "sub", "deeper" } },
        { 0, "d:", { "d:\\", "other", "sub" } },
    };
    int expectedScans = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.curDir);
        const QRect item = list.visualRect(list.model()->index(step.item, 0));
        DoubleClick(list, item.center());
        if (step.item != 2) {
            EXPECT_EQ(Field(StatusField::Totals), "Working...");
            ++expectedScans;
        }
        SettleScans(expectedScans);
        EXPECT_EQ(main->CurDir(), step.curDir);
        EXPECT_EQ(Items(list), step.items);
    }
    EXPECT_EQ(list.Level(1), 1);
    EXPECT_EQ(list.Level(2), 1);
}

// 74 characters and more: nothing cuts the path; only the caption is abbreviated.
TEST_F(MainWindowTest, ACurrentDirectoryLongerThan65CharactersWorksAndItsCaptionIsAbbreviated)
{
    const std::string nested = "aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/hhhhhhhh";
    std::filesystem::create_directories(dir.HostPath(nested + "/iiiiiiii"));
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath(nested)).ok());
    test::WriteHostFile(dir.HostPath(nested + "/NOTES.TXT"), "0123456789");
    Open();
    SettleScans(1);
    const std::string curDir = "d:\\aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd\\eeeeeeee\\ffffffff\\gggggggg\\hhhhhhhh";
    ASSERT_EQ(curDir.size(), 74u);
    EXPECT_EQ(main->CurDir(), curDir);
    EXPECT_EQ(Field(StatusField::Directory), "d:\\... \\gggggggg\\hhhhhhhh");
    EXPECT_EQ(main->DirList().GetCount(), 10);
    EXPECT_EQ(main->CurDirIndex(), 8);
    EXPECT_EQ(main->DirList().GetString(9), "iiiiiiii");
    EXPECT_EQ(Field(StatusField::Totals), "Total 1 File ( 10 Bytes )");

    // The backup records the whole path and restores from it.
    frame->Dispatch(1031);
    EXPECT_NE(boxes.shown.back().text.find("saved in zarvo.log"), std::string::npos) << boxes.shown.back().text;
    EXPECT_NE(test::ReadHostFile(dir.HostPath(nested + "/zarvo.log")).find(curDir), std::string::npos);
    SettleScans(2);
    const size_t before = boxes.shown.size();
    frame->Dispatch(1032);
    EXPECT_EQ(boxes.shown.size(), before) << boxes.shown.back().text;
    SettleScans(3);

    TDrawDirLB& list = main->DirList();
    DoubleClick(list, list.visualRect(list.model()->index(9, 0)).center());
    SettleScans(4);
    EXPECT_EQ(main->CurDir(), curDir + "\\iiiiiiii");
    EXPECT_EQ(Field(StatusField::Directory), "d:\\... \\hhhhhhhh\\iiiiiiii");
    DoubleClick(list, list.visualRect(list.model()->index(1, 0)).center());
    SettleScans(5);
    EXPECT_EQ(main->CurDir(), "d:\\aaaaaaaa");
    EXPECT_EQ(Field(StatusField::Directory), "d:\\aaaaaaaa");
}

// The indentation goes with each item, however many there are.
TEST_F(MainWindowTest, EverySubdirectoryOfALongListIsIndentedBelowTheCurrentOne)
{
    dir.MakeDirectory("sub");
    for (int i = 0; i < 300; ++i)
        dir.MakeDirectory("sub/d" + std::to_string(1000 + i));
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("sub")).ok());
    Open();
    TDrawDirLB& list = main->DirList();
    ASSERT_EQ(list.GetCount(), 302);
    EXPECT_EQ(list.GetString(301), "d1299");
    for (int index : { 2, 254, 255, 256, 301 })
        EXPECT_EQ(list.Level(index), 2) << index;
    SettleScans(1);
}

// A link of another user's is not listed and is named once, not again at every rescan.
TEST_F(MainWindowTest, AnotherUsersLinkIsNamedOnceAndLeftOutOfTheList)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "not root: no link of another user can be made here";
    dir.MakeFile("a.txt", 1);
    ASSERT_EQ(symlink("a.txt", dir.HostPath("evil.txt").c_str()), 0);
    ASSERT_EQ(lchown(dir.HostPath("evil.txt").c_str(), 65534, 65534), 0);
    Open();
    SettleScans(1);
    auto named = [&] {
        return std::count_if(boxes.shown.begin(), boxes.shown.end(),
            [](const auto& box) { return box.text == "evil.txt is a link of another user's; it was left alone."; });
    };
    EXPECT_EQ(named(), 1);
    EXPECT_EQ(Field(StatusField::Totals), "Total 1 File ( 1 Bytes )");

    main->Refresh().RequestRefresh();
    SettleScans(2);
    EXPECT_EQ(named(), 1);
}

TEST_F(MainWindowTest, ADirectoryThatCannotBeEnteredLeavesEverythingAndEndsTheWorkingState)
{
    dir.MakeDirectory("gone");
    Open();
    SettleScans(1);
    std::filesystem::remove(dir.HostPath("gone"));
    TDrawDirLB& list = main->DirList();
    DoubleClick(list, list.visualRect(list.model()->index(1, 0)).center());
    EXPECT_EQ(Field(StatusField::Totals), "Total 0 Files ( 0 Bytes )");
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(main->CurDir(), "d:");
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->Refresh().Pending());
    EXPECT_EQ(scans, 1);
}

// The process moved, then CurDir could not be read there: the window goes back and says so.
TEST_F(MainWindowTest, ADirectoryWhoseCurDirCannotBeReadIsLeftAgainAndSaid)
{
    dir.MakeDirectory("sub");
    dir.MakeFile("a.txt", 10);
    Open();
    SettleScans(1);
    const std::string totals = Field(StatusField::Totals);
    const size_t before = boxes.shown.size();
    // Once there, neither the look at the working directory nor the ask for its path works.
    test::FailHostCalls({ CallBit(HostCall::Stat) | CallBit(HostCall::GetCwd), EIO, 2, 0 });
    TDrawDirLB& list = main->DirList();
    DoubleClick(list, list.visualRect(list.model()->index(1, 0)).center());
    EXPECT_EQ(test::EndHostFault(), 2u);
    EXPECT_EQ(Field(StatusField::Totals), totals);
    EXPECT_EQ(main->CurDir(), "d:");
    EXPECT_EQ(CurrentDirectory().value(), "D:\\");
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_EQ(boxes.shown.back().text, "Cannot read the directory d:\\sub completely; nothing was changed.");
}

// A scan that fails lists nothing, says so in field 150 and in message 26.
TEST_F(MainWindowTest, ADirectoryThatCannotBeReadIsSaidInABoxAndInTheTotals)
{
    dir.MakeFile("a.txt", 10);
    Open();
    SettleScans(1);
    const size_t before = boxes.shown.size();
    test::FailHostCalls({ CallBit(HostCall::FstatAt), EIO });
    main->Refresh().RequestRefresh();
    SettleScans(2);
    EXPECT_EQ(test::EndHostFault(), 1u);
    EXPECT_EQ(main->FileList().LineCount(), 0);
    EXPECT_EQ(Field(StatusField::Totals), UnreadTotals);
    test::SaveScreenshot(*frame, "main-window-directory-not-read");
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_EQ(boxes.shown.back().text, "Cannot read the directory D:\\ completely; nothing was changed.");
}

// Field 152 follows the listed directory onto its own file system and back.
TEST_F(MainWindowTest, FreeSpaceIsThatOfTheListedDirectorysFileSystem)
{
    test::ScratchMount tiny { test::MountKind::SmallTmpfs, dir.HostPath("tiny") };
    SKIP_UNLESS_MOUNTED(tiny);
    const auto freeText = [](const std::string& hostPath) {
        struct statvfs fs {};
        EXPECT_EQ(statvfs(hostPath.c_str(), &fs), 0);
        return FreeSpaceText('D', uint64_t(fs.f_bavail) * fs.f_frsize, uint64_t(fs.f_blocks) * fs.f_frsize);
    };
    Open();
    SettleScans(1);
    // The test directory's file system is shared and its figure moves; the tiny one's stays.
    const std::string tinyText = freeText(dir.HostPath("tiny"));
    EXPECT_NE(Field(StatusField::FreeSpace), tinyText);
    TDrawDirLB& list = main->DirList();
    DoubleClick(list, list.visualRect(list.model()->index(1, 0)).center());
    SettleScans(2);
    ASSERT_EQ(main->CurDir(), "d:\\tiny");
    EXPECT_EQ(Field(StatusField::FreeSpace), tinyText);
    DoubleClick(list, list.visualRect(list.model()->index(0, 0)).center());
    SettleScans(3);
    EXPECT_NE(Field(StatusField::FreeSpace), tinyText);
    EXPECT_EQ(Field(StatusField::FreeSpace).rfind("D: ", 0), 0u);
}

TEST_F(MainWindowTest, ChoosingADriveMovesThereAndAnUnreadableOneIsReportedAndLeft)
{
    std::filesystem::create_directories(otherDrive + "/onc");
    Open();
    SettleScans(1);
    TDrawDrvCB& drives = main->DriveList();
    drives.setCurrentIndex(0);
    emit drives.activated(0);
    EXPECT_EQ(main->CurDir(), "c:");
    EXPECT_EQ(Items(main->DirList()), (std::vector<std::string> { "c:\\", "onc" }));
    EXPECT_EQ(Field(StatusField::FreeSpace).rfind("C: ", 0), 0u);
    SettleScans(2);

    drives.setCurrentIndex(1);
    emit drives.activated(1);
    EXPECT_EQ(main->CurDir(), "d:");
    SettleScans(3);

    // C: goes away under the program: said, and D: stays.
    std::filesystem::remove_all(otherDrive);
    const size_t before = boxes.shown.size();
    drives.setCurrentIndex(0);
    emit drives.activated(0);
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_NE(boxes.shown.back().text.find("C:"), std::string::npos) << boxes.shown.back().text;
    EXPECT_EQ(drives.GetSelIndex(), 1);
    EXPECT_EQ(main->CurDir(), "d:");
    EXPECT_EQ(CurrentDrive(), 'D');
    EXPECT_EQ(Field(StatusField::Totals), "Total 0 Files ( 0 Bytes )");
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
}

// The drive list's drop-down list drops below the field and shows whole rows only: a list laid
// over the field left the field's lower part showing under it as a cut row.
TEST_F(MainWindowTest, TheDrivesDropDownListShowsOnlyWholeRows)
{
    Open();
    SettleScans(1);
    TDrawDrvCB& drives = main->DriveList();
    ASSERT_GE(drives.GetCount(), 2);
    drives.showPopup();
    QAbstractItemView* popup = drives.view();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return popup->isVisible(); }));
    test::SaveEnlargedScreenshot(*popup->window(), "main-window-drives-open", 3);
    const QRect field(drives.mapToGlobal(QPoint(0, 0)), drives.size());
    // The toolkit lets the list's edge lie on the field's last row.
    EXPECT_GE(popup->window()->frameGeometry().top(), field.bottom()) << "the list stands over the field";
    const QRect shown = popup->viewport()->rect();
    int whole = 0;
    for (int row = 0; row < drives.GetCount(); ++row) {
        const QRect r = popup->visualRect(drives.model()->index(row, 0));
        SCOPED_TRACE(testing::Message() << drives.GetString(row) << " at " << r.top() << ".." << r.bottom() << " in 0.."
                                        << shown.bottom());
        EXPECT_TRUE(shown.contains(r) || !shown.intersects(r));
        whole += shown.contains(r) ? 1 : 0;
    }
    EXPECT_EQ(whole, drives.GetCount());
    drives.hidePopup();
}

TEST_F(MainWindowTest, DoubleClickOrViewFileOpensTheFileAndATypeWithoutAProgramIsSaid)
{
    test::FakeXdgUtils xdg;
    dir.MakeFile("Holiday Photo 2024.jpg", 10);
    dir.MakeFile("PLAN.ZVS", 10);
    Open();
    SettleScans(1);
    TDrawLB& list = main->FileList();
    ASSERT_EQ(list.GetString(0).substr(0, 12), "hcrv1i~l.jpg");
    DoubleClick(list, list.visualRect(list.model()->index(0, 0)).center());
    EXPECT_EQ(
        xdg.WaitForOpen(), (std::vector<test::FakeXdgUtils::Call> { { dir.HostPath("Holiday Photo 2024.jpg") } }));

    xdg.Answer("application/x-zarvo", "");
    const size_t before = boxes.shown.size();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 0)).center());
    list.SendCommand(1102); // View File
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_EQ(boxes.shown.back().text, "No program is associated with plan.zvs.");
    EXPECT_EQ(xdg.Calls("xdg-open").size(), 1u);
}

TEST_F(MainWindowTest, ClosingWithUnsavedSettingsAsksAndCancelKeepsTheWindow)
{
    Open();
    SettleScans(1);
    dialogs.answers = { dir.HostPath("KEEP.ZVS") };
    frame->Dispatch(1003);
    TypeInto(Edit(126), "9");
    ASSERT_EQ(main->Settings().SettingsChanged, 1);

    const size_t before = boxes.shown.size();
    boxes.answers = { MessageAnswer::Cancel };
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_NE(boxes.shown.back().text.find("KEEP.ZVS"), std::string::npos) << boxes.shown.back().text;
    EXPECT_EQ(boxes.shown.back().style.buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(frame->isVisible());

    boxes.answers = { MessageAnswer::No };
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(std::filesystem::exists(dir.ConfigPath() + "/zarvo/ZARVO.DAT")); // the defaults, on the way out
}

// The keys stand beside the menu's mnemonics and reach the same commands from the fields,
// which have no use of their own for them.
TEST_F(MainWindowTest, TheStandardKeysChooseTheirMenuCommandsFromAField)
{
    Open();
    SettleScans(1);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QLineEdit& field = Edit(126);
    field.setFocus();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return field.hasFocus(); }));
    const QString shown = field.text();
    dialogs.answers = { std::nullopt, dir.HostPath("KEEP.ZVS") };

    QTest::keyClick(&field, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return dialogs.runs == 1; }));
    EXPECT_EQ(dialogs.kinds.back(), FileDialogKind::Open);
    // No settings file yet: Save asks where, as Save As does.
    QTest::keyClick(&field, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return dialogs.runs == 2; }));
    EXPECT_EQ(dialogs.kinds.back(), FileDialogKind::Save);
    EXPECT_TRUE(Exists("KEEP.ZVS"));
    EXPECT_EQ(field.text(), shown); // the keys typed nothing into the field

    QTest::keyClick(&field, Qt::Key_F1);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return frame->Help().isVisible(); }));
    frame->Help().Quit();

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    TypeInto(field, "9");
    const size_t before = boxes.shown.size();
    boxes.answers = { MessageAnswer::Cancel };
    QTest::keyClick(&field, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return boxes.shown.size() == before + 1; }));
    EXPECT_EQ(boxes.shown.back().style.buttons, MessageButtons::YesNoCancel);
    EXPECT_NE(boxes.shown.back().text.find("KEEP.ZVS"), std::string::npos) << boxes.shown.back().text;
    EXPECT_TRUE(frame->isVisible());
    boxes.answers = { MessageAnswer::No };
    QTest::keyClick(&field, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return !frame->isVisible(); }));
}

TEST_F(MainWindowTest, OpenedInADirectoryTheWindowShowsItAndOneItCannotEnterIsSaidAndLeft)
{
    dir.MakeDirectory("sub");
    dir.MakeDirectory("sub/deeper");
    dir.MakeFile("NOTES.TXT", 12);
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("sub")).ok());
    struct Case {
        const char* given;
        const char* curDir;
        bool refused;
    };
    const Case cases[] = {
        { "deeper", "d:\\sub\\deeper", false },
        { "../sub/deeper/..", "d:\\sub", false },
        { "missing", "d:\\sub", true },
        { "../NOTES.TXT", "d:\\sub", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath("sub")).ok());
        const StartPlace place = EnterStartPlace(std::string(c.given));
        ASSERT_TRUE(place.drives.ok());
        EXPECT_EQ(place.refused.has_value(), c.refused);
        if (place.refused) {
            EXPECT_NE(place.refused->find(std::string("'") + c.given + "'"), std::string::npos) << *place.refused;
        }
        scans = 0;
        Open();
        SettleScans(1);
        EXPECT_EQ(main->CurDir(), c.curDir);
        EXPECT_EQ(Field(StatusField::Directory), c.curDir);
        frame.reset();
    }
}

struct FileCommandCase {
    const char* name;
    int id;
    bool fromContextMenu;
    const char* caption;
    bool sourcesKept;
    bool hostPathTyped; // the destination typed as the host path of out
};

class FileCommandTest : public MainWindowTest, public testing::WithParamInterface<FileCommandCase> {
protected:
    // The command runs whole within the event that brings it.
    void Choose(int id, bool fromContextMenu)
    {
        std::unique_ptr<QMenu> menu = fromContextMenu ? main->FileList().ContextMenu() : nullptr;
        for (QAction* action : fromContextMenu ? menu->actions() : QList<QAction*> { frame->Action(id) })
            if (action->data().toInt() == id || !fromContextMenu)
                action->trigger();
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return !input.asked.empty(); }));
    }
};

TEST_P(FileCommandTest, CopiesWithTheirDatesIntoTheTypedDirectoryAndRefreshes)
{
    const FileCommandCase& c = GetParam();
    const DosDateTime made { PackDosTime(10, 20, 30), PackDosDate(1996, 7, 4) };
    dir.MakeFile("a.txt", 10, made);
    dir.MakeFile("b.txt", 2000, made);
    dir.MakeDirectory("out");
    Open();
    SettleScans(1);
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    input.answers = { c.hostPathTyped ? dir.HostPath("out") : "out" };
    Choose(c.id, c.fromContextMenu);
    ASSERT_EQ(input.asked.size(), 1u);
    EXPECT_EQ(input.asked[0].caption, c.caption);
    EXPECT_EQ(input.asked[0].oldText, "a.txt b.txt");
    for (const char* name : { "a.txt", "b.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::filesystem::file_size(dir.HostPath(std::string("out/") + name)),
            std::string(name) == "a.txt" ? 10u : 2000u);
        EXPECT_EQ(dir.ModifiedSeconds(std::string("out/") + name), LocalSeconds(1996, 7, 4, 10, 20, 30));
        EXPECT_EQ(std::filesystem::exists(dir.HostPath(name)), c.sourcesKept);
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.back().text;
    EXPECT_EQ(Field(StatusField::Totals), "Working...");
    SettleScans(2);
    EXPECT_EQ(main->FileList().LineCount(), c.sourcesKept ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(EntriesCommands, FileCommandTest,
    testing::Values(FileCommandCase { "CopyFromTheMenu", 1034, false, "Copy", true, false },
        FileCommandCase { "MoveFromTheMenu", 1033, false, "Move", false, false },
        FileCommandCase { "MoveFromTheFileListsMenu", 1033, true, "Move", false, false },
        FileCommandCase { "CopyToAHostPath", 1034, false, "Copy", true, true }),
    [](const auto& info) { return std::string(info.param.name); });

// Cancel pressed while a large file is being moved: the run stops within the file and leaves
// no part of it at the destination; the copy made before stays, and no source is deleted.
TEST_F(MainWindowTest, CancelWithinALargeMoveLeavesNoPartialFileAndEverySource)
{
    constexpr int64_t Size = int64_t(1) << 30;
    dir.MakeFile("a.txt", 10);
    dir.MakeSpreadFile("big.bin", Size);
    const int64_t madeAt = dir.ModifiedSeconds("big.bin");
    dir.MakeDirectory("out");
    test::MoveAcrossFileSystems(); // within one, the move renames at once
    Open();
    SettleScans(1);
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    input.answers = { "out" };

    QtCopyDialog* seen = nullptr;
    QPoint seenAt;
    QString state;
    uintmax_t writtenAtCancel = 0;
    QString unexpectedBox;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            unexpectedBox = box->text();
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QtCopyDialog*>(modal);
        // The copy is written to a temporary beside its name until it is complete.
        uintmax_t written = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.HostPath("out"))) {
            std::error_code error;
            const uintmax_t size = entry.file_size(error);
            if (!error && IsTemporaryName(entry.path().filename().string()))
                written = std::max(written, size);
        }
        if (!dialog || seen || written == 0)
            return;
        seen = dialog;
        seenAt = dialog->pos();
        state = dialog->Field(CopyField::State).text();
        writtenAtCancel = written;
        test::SaveScreenshot(*dialog, "copy-dialog-mid-copy");
        QTest::mouseClick(&dialog->CancelButton(), Qt::LeftButton);
    });
    watch.start();
    frame->Action(1033)->trigger();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return !input.asked.empty(); }, 60000));
    watch.stop();

    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(unexpectedBox, "");
    EXPECT_EQ(state, "Moving...");
    EXPECT_LT(writtenAtCancel, static_cast<uintmax_t>(Size));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.HostPath("out")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string> { "a.txt" });
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("out/a.txt")), 10u);
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("a.txt")));
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("big.bin")), static_cast<uintmax_t>(Size));
    EXPECT_EQ(dir.ModifiedSeconds("big.bin"), madeAt);
    // The template's place, from the main window's top left corner.
    const QRect offset = DialogUnitRect(QFontMetrics(DialogFont(QApplication::font())), 65, 79, 0, 0);
    EXPECT_EQ(seenAt, main->mapToGlobal(offset.topLeft()));
    EXPECT_EQ(Field(StatusField::Totals), "Working...");
}

// The runs of ink across a band of an item, apart where `gap` columns or more stand blank:
// for each run, its columns' counts of ink.
std::vector<std::vector<int>> InkRuns(const QImage& shown, QRect band, QColor background, int gap)
{
    std::vector<std::vector<int>> runs;
    int blanks = gap;
    for (int x = band.left(); x <= band.right(); ++x) {
        int ink = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            ink += QColor(shown.pixel(x, y)) != background;
        if (ink == 0) {
            ++blanks;
            continue;
        }
        if (blanks >= gap)
            runs.emplace_back();
        else
            runs.back().insert(runs.back().end(), static_cast<size_t>(blanks), 0);
        runs.back().push_back(ink);
        blanks = 0;
    }
    return runs;
}

// The window's own controls in its own fonts: the widest line of the file list, the clock
// button's picture and the drive's letter, each shown whole.
TEST_F(MainWindowTest, TheOwnerDrawnControlsShowTheirTextsAndPicturesWhole)
{
    dir.MakeFile(
        "BIG.DAT", 1'234'567'890, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly | AttrHidden | AttrSystem | AttrArchive);
    Open();
    SettleScans(1);
    frame->Dispatch(1025); // View All Files: the hidden and system file too
    SettleScans(2);
    Edit(125).setFocus();
    TDrawLB& list = main->FileList();
    ASSERT_EQ(list.LineCount(), 1);
    ASSERT_EQ(list.GetString(0), "big.dat 1234567890 07/04/96    12:00:00 am    rhsa");
    const auto inkOfTheLine = [&] {
        const QImage shown = list.viewport()->grab().toImage();
        const QRect item = list.visualItemRect(list.item(0));
        // Right of the picture, inside any focus rectangle.
        return InkRuns(shown,
            QRect(QPoint(item.left() + 15, item.top() + 1), QPoint(item.right() - 1, item.bottom() - 1)),
            colours.window, 8);
    };
    const auto inTheWindow = inkOfTheLine();
    test::SaveScreenshot(*list.viewport(), "file-list-widest-line");
    list.resize(400, list.height()); // as wide as the columns were laid out for
    const auto laidOut = inkOfTheLine();
    ASSERT_GE(laidOut.size(), 4u); // the name; the size and the date; the time; the attributes
    EXPECT_EQ(inTheWindow, laidOut);

    auto& clockButton = *qobject_cast<TVxButton*>(main->Control(131));
    ASSERT_EQ(clockButton.size(), QSize(24, 20));
    const QImage gmtime = ModulePicture(test::BuiltModule(), "GMTime");
    const QRect released(main->StampTimeOf().StampPM != 0 ? 24 : 0, 20, 24, 20); // rows from the top
    EXPECT_EQ(test::CellMismatches(clockButton.grab().toImage(), { 0, 0 }, gmtime, released, std::nullopt), 0);

    TDrawDrvCB& drives = main->DriveList();
    QStyleOptionComboBox option;
    option.initFrom(&drives);
    const QRect field
        = drives.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &drives);
    const QImage shownDrive = drives.grab().toImage();
    int inkTop = field.bottom(), inkBottom = field.top();
    for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left() + 26; x < field.right() - 2; ++x)
            if (QColor(shownDrive.pixel(x, y)) != colours.window) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    ASSERT_LT(inkTop, inkBottom);
    // As much room above the letter as below it.
    EXPECT_NEAR(inkTop - field.top(), field.bottom() - inkBottom, 2)
        << inkTop << ".." << inkBottom << " in " << field.top() << ".." << field.bottom();
}

TEST_F(MainWindowTest, DeleteFromTheMenuAsksThenDeletesTheSelectedFilesAndRefreshes)
{
    dir.MakeFile("A.TXT", 10);
    dir.MakeFile("B.TXT", 10);
    dir.MakeFile("C.TXT", 10, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    dir.MakeFile("KEEP.TXT", 10);
    OpenWithTheWindowsInputDialog();
    SettleScans(1);
    SelectLines({ 0, 1, 2 });
    {
        // Cancel: nothing changes and no refresh follows.
        test::ModalAnswers cancel({ [](QDialog& dialog) { Press(dialog, 2); } });
        FromTheMenu(1035, cancel);
    }
    EXPECT_TRUE(Exists("A.TXT") && Exists("B.TXT") && Exists("C.TXT"));
    EXPECT_EQ(Field(StatusField::Totals), "Total 4 Files ( 40 Bytes )");
    SettleScans(1);

    main->Status().SetFieldText(StatusField::FreeSpace, "before");
    std::vector<std::string> seen;
    test::ModalAnswers ok({ [&](QDialog& dialog) {
        for (int id : { 510, 511, 514, 512, 515 })
            seen.push_back(Shown(dialog, id).toStdString());
        seen.push_back(dialog.windowTitle().toStdString());
        Press(dialog, 1);
    } });
    FromTheMenu(1035, ok);
    EXPECT_EQ(seen,
        (std::vector<std::string> { "Current Directory:  d:", "Selected:", "a.txt b.txt c.txt", " ",
            "Are you sure you want to delete the selected files?", "Delete" }));
    EXPECT_FALSE(Exists("A.TXT") || Exists("B.TXT") || Exists("C.TXT"));
    EXPECT_TRUE(Exists("KEEP.TXT"));
    EXPECT_EQ(Field(StatusField::Totals), "Working...");
    EXPECT_EQ(Field(StatusField::FreeSpace).rfind("D: ", 0), 0u);
    SettleScans(2);
    ASSERT_EQ(main->FileList().LineCount(), 1);
    EXPECT_EQ(main->FileList().GetString(0).rfind("keep.txt", 0), 0u);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.back().text;
}

TEST_F(MainWindowTest, RenameFromTheMenuAsksForEachEntryInTurnAndLowerCasesTheName)
{
    dir.MakeFile("A.TXT", 10);
    dir.MakeFile("B.TXT", 10);
    OpenWithTheWindowsInputDialog();
    SettleScans(1);
    SelectLines({ 0, 1 });
    std::vector<std::string> seen;
    const auto look = [&](QDialog& dialog) {
        for (int id : { 511, 514, 512, 513 })
            seen.push_back(Shown(dialog, id).toStdString());
        seen.push_back(dialog.windowTitle().toStdString());
    };
    test::ModalAnswers answers({
        [&](QDialog& dialog) {
            look(dialog);
            QLineEdit& field = static_cast<InputDlg&>(dialog).Field();
            QTest::keyClicks(&field, "FIRST.TXTXYZQ");
            EXPECT_EQ(field.text(), "FIRST.TXTXYZ"); // 12 characters and no more
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(&field, Qt::Key_Backspace);
            QTest::keyClick(&field, Qt::Key_Return);
        },
        [&](QDialog& dialog) {
            look(dialog);
            Press(dialog, 2);
        },
    });
    FromTheMenu(1036, answers);
    EXPECT_EQ(seen,
        (std::vector<std::string> {
            "Old Name:", "a.txt", "New Name:", "", "Rename", "Old Name:", "b.txt", "New Name:", "", "Rename" }));
    EXPECT_TRUE(Exists("first.txt"));
    EXPECT_FALSE(Exists("A.TXT"));
    EXPECT_TRUE(Exists("B.TXT"));
    SettleScans(2);
    ASSERT_EQ(main->FileList().LineCount(), 2);
    EXPECT_EQ(main->FileList().GetString(1).rfind("first.txt", 0), 0u) << main->FileList().GetString(1);
}

TEST_F(MainWindowTest, PropertiesFromTheMenuWritesWhatTheBoxesShowToEverySelectedFile)
{
    dir.MakeFile("ONE.TXT", 100, { 0, PackDosDate(1996, 7, 4) }, AttrArchive);
    dir.MakeFile("TWO.TXT", 200, { 0, PackDosDate(1996, 7, 4) }, AttrHidden);
    dir.MakeFile("THREE.TXT", 300, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    OpenWithTheWindowsInputDialog();
    SettleScans(1);
    frame->Dispatch(1025); // View All Files: the hidden one too
    SettleScans(2);
    ASSERT_EQ(main->FileList().LineCount(), 3);
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    std::vector<std::string> seen;
    test::ModalAnswers answers({ [&](QDialog& dialog) {
        auto& properties = static_cast<PropDlg&>(dialog);
        for (int id : { 401, 402, 403 })
            seen.push_back(Shown(dialog, id).toStdString());
        seen.push_back(dialog.windowTitle().toStdString());
        ThreeStateBox& hidden = properties.Box(AttributeBox::Hidden);
        EXPECT_EQ(hidden.checkState(), Qt::PartiallyChecked);
        QTest::mouseClick(&hidden, Qt::LeftButton, {}, QPoint(6, hidden.height() / 2));
        EXPECT_EQ(hidden.checkState(), Qt::Unchecked);
        ThreeStateBox& system = properties.Box(AttributeBox::System);
        QTest::mouseClick(&system, Qt::LeftButton, {}, QPoint(6, system.height() / 2));
        EXPECT_EQ(system.checkState(), Qt::Checked);
        test::SaveScreenshot(dialog, "properties-over-main-window");
        Press(dialog, 1);
    } });
    FromTheMenu(1037, answers);
    EXPECT_EQ(seen, (std::vector<std::string> { "3 Files", "d:", "600 Bytes", "File Properties" }));
    // Read-only and archive were mixed, and mixed counts as set.
    for (const char* name : { "one.txt", "two.txt", "three.txt" })
        EXPECT_EQ(GetFileAttributes(name).value(), AttrReadOnly | AttrSystem | AttrArchive) << name;
    SettleScans(3);
    for (int line = 0; line < 3; ++line)
        EXPECT_NE(main->FileList().GetString(line).find(" rsa"), std::string::npos) << main->FileList().GetString(line);
}

// The context menu's file commands are the Entries menu's own: each opens its dialog over the
// selection, and Delete... deletes.
TEST_F(MainWindowTest, TheContextMenusFileCommandsRunTheirCommands)
{
    dir.MakeFile("A.TXT", 10);
    dir.MakeFile("B.TXT", 10);
    OpenWithTheWindowsInputDialog();
    SettleScans(1);
    SelectLines({ 1 });
    std::vector<std::string> captions;
    for (int id : { 1035, 1036, 1037 }) {
        test::ModalAnswers cancel({ [&](QDialog& dialog) {
            captions.push_back(dialog.windowTitle().toStdString());
            Press(dialog, 2);
        } });
        FromTheContextMenu(id, cancel);
    }
    EXPECT_EQ(captions, (std::vector<std::string> { "Delete", "Rename", "File Properties" }));
    EXPECT_TRUE(Exists("A.TXT") && Exists("B.TXT"));
    SettleScans(2); // Rename refreshes even when cancelled, and the new list has no selection

    SelectLines({ 1 });
    test::ModalAnswers ok({ [](QDialog& dialog) { Press(dialog, 1); } });
    FromTheContextMenu(1035, ok);
    EXPECT_TRUE(Exists("A.TXT"));
    EXPECT_FALSE(Exists("B.TXT"));
    SettleScans(3);
    EXPECT_EQ(main->FileList().LineCount(), 1);
}

// View > Long File Names: the list and the file commands' dialogs show host names; off again,
// every line is as it was.
TEST_F(MainWindowTest, LongFileNamesShowHostNamesAndOffRestoresEveryLine)
{
    dir.MakeFile("Holiday Photo 2024.jpg", 2'500'000);
    dir.MakeFile("README.TXT", 1234);
    // Too long for the column: it loses its middle on the screen, never in its line.
    const std::string longest = "The walk over the pass, seen from the hut on the second morning.jpeg";
    dir.MakeFile(longest, 10);
    Open();
    SettleScans(1);
    frame->UpdateCommands();
    QAction* longNames = frame->Action(1026);
    ASSERT_NE(longNames, nullptr);
    EXPECT_EQ(longNames->text(), "&Long File Names");
    EXPECT_TRUE(longNames->isCheckable());
    EXPECT_FALSE(longNames->isChecked());
    const std::vector<std::string> shortLines = Items(main->FileList());
    ASSERT_EQ(shortLines.size(), 3u);
    ASSERT_EQ(shortLines[0].substr(0, 13), "hcrv1i~l.jpg ");

    frame->Dispatch(1026);
    EXPECT_TRUE(longNames->isChecked());
    // Each as the host has it: the short name's lower case was the list's own.
    const auto rest = [&](size_t line) { return shortLines[line].substr(shortLines[line].find(' ')); };
    EXPECT_EQ(Items(main->FileList()),
        (std::vector<std::string> { "Holiday Photo 2024.jpg" + rest(0), "README.TXT" + rest(1), longest + rest(2) }));
    // The name column is laid out for the widest name.
    const std::optional<WideColumns> columns = main->FileList().LongNameColumns();
    ASSERT_TRUE(columns.has_value());
    EXPECT_EQ(columns->name, main->FileList().fontMetrics().horizontalAdvance(QString::fromStdString(longest)));
    SelectLines({ 0 });
    test::SaveScreenshot(*frame, "long-file-names");
    frame->Dispatch(1035); // Delete: its dialog names the file, then Cancel
    ASSERT_EQ(input.asked.size(), 1u);
    EXPECT_EQ(input.asked[0].oldText, "Holiday Photo 2024.jpg");
    test::ModalAnswers answers({ [](QDialog& dialog) {
        EXPECT_EQ(Shown(dialog, 401), "Holiday Photo 2024.jpg");
        dialog.reject();
    } });
    FromTheMenu(1037, answers);

    frame->Dispatch(1026);
    EXPECT_FALSE(longNames->isChecked());
    EXPECT_EQ(Items(main->FileList()), shortLines);
    EXPECT_FALSE(main->FileList().LongNameColumns().has_value());
    EXPECT_TRUE(Exists("Holiday Photo 2024.jpg"));
}

// The Entries menu's date commands: each once, its mnemonic taken by no other item there.
TEST_F(MainWindowTest, TheDateCommandsStandInTheEntriesMenuWithMnemonicsOfTheirOwn)
{
    Open();
    SettleScans(1);
    frame->UpdateCommands();
    const std::vector<std::pair<int, QString>> commands { { 1051, "&Shift Dates..." }, { 1052, "Dates from &Pictures" },
        { 1053, "Dates from &Names..." } };
    QMenu* entries = nullptr;
    for (QAction* menu : frame->menuBar()->actions())
        if (menu->text() == "&Entries")
            entries = menu->menu();
    ASSERT_NE(entries, nullptr);
    const auto mnemonic = [](const QString& text) { return text.at(text.indexOf('&') + 1).toLower(); };
    for (const auto& [id, text] : commands) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_NE(frame->Action(id), nullptr);
        EXPECT_EQ(frame->Action(id)->text(), text);
        EXPECT_EQ(entries->actions().count(frame->Action(id)), 1);
        for (QAction* other : entries->actions()) {
            if (other != frame->Action(id) && other->text().contains('&')) {
                EXPECT_NE(mnemonic(other->text()), mnemonic(text)) << other->text().toStdString();
            }
        }
    }
    for (int id : { 1051, 1053 })
        EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
}

std::vector<std::vector<std::string>> PreviewCells(const QDialog& dialog)
{
    return test::CellTexts(static_cast<const PreviewDlg&>(dialog).Table());
}

std::string Exact(int64_t seconds)
{
    return ExactLocalTimeText({ static_cast<time_t>(seconds), 0 });
}

// Shift Dates... over the selected files: the offset typed (a wrong one said and asked
// again), each selected file previewed with its old and new time; Cancel leaves them, OK
// shifts them and the list shows the new times.
struct ShiftCase {
    const char* name;
    bool confirm;
};

class ShiftDatesTest : public MainWindowTest, public testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftDatesTest, PreviewsTheSelectedFilesAndShiftsThemOnlyOnOk)
{
    const DosDateTime made { PackDosTime(10, 20, 30), PackDosDate(1996, 7, 4) };
    dir.MakeFile("a.txt", 10, made);
    dir.MakeFile("b.txt", 20, made);
    dir.MakeFile("c.txt", 30, made);
    Open();
    SettleScans(1);
    SelectLines({ 0, 2 });
    const int64_t old = LocalSeconds(1996, 7, 4, 10, 20, 30);
    std::vector<std::vector<std::string>> shown;
    const auto typeOffset = [](const char* text) {
        return [text](QDialog& d) {
            QLineEdit& field = static_cast<AskTextDlg&>(d).Field();
            field.selectAll();
            QTest::keyClicks(&field, text);
            test::SaveScreenshot(d, "shift-dates-offset");
            QTest::keyClick(&field, Qt::Key_Return);
        };
    };
    test::ModalAnswers answers({ typeOffset("soon"), typeOffset("+1h"), [&](QDialog& d) {
                                    shown = PreviewCells(d);
                                    test::SaveScreenshot(d, "shift-dates-preview");
                                    QTest::keyClick(&static_cast<PreviewDlg&>(d).Table(),
                                        GetParam().confirm ? Qt::Key_Return : Qt::Key_Escape);
                                } });
    FromTheMenu(1051, answers);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The offset soon is not valid: give one as +1h, -0:30:00 or +2d3h.");
    EXPECT_EQ(shown,
        (std::vector<std::vector<std::string>> {
            { "a.txt", Exact(old), Exact(old + 3600), "" }, { "c.txt", Exact(old), Exact(old + 3600), "" } }));
    const int64_t now = GetParam().confirm ? old + 3600 : old;
    EXPECT_EQ(dir.ModifiedSeconds("a.txt"), now);
    EXPECT_EQ(dir.ModifiedSeconds("b.txt"), old);
    EXPECT_EQ(dir.ModifiedSeconds("c.txt"), now);
    if (!GetParam().confirm)
        return;
    SettleScans(2);
    EXPECT_EQ(main->FileList().GetString(0).substr(main->FileList().GetString(0).find("07/04/96")),
        "07/04/96    11:20:30 am    ");
}

INSTANTIATE_TEST_SUITE_P(Answers, ShiftDatesTest,
    testing::Values(ShiftCase { "CancelChangesNothing", false }, ShiftCase { "OkShifts", true }),
    [](const auto& info) { return std::string(info.param.name); });

// Dates from Names... with an empty pattern: the common forms; a name without a date is
// shown with its reason and left, and a file gone before OK is said in a box.
TEST_F(MainWindowTest, DatesFromNamesPreviewsEachNamesDateAndSaysWhatCouldNotBeSet)
{
    dir.MakeFile("IMG_20240315_101500.jpg", 10);
    dir.MakeFile("notes.txt", 20);
    dir.MakeFile("VID_20230101_080000.mp4", 30);
    Open();
    SettleScans(1);
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    const int64_t old = MadeSeconds();
    std::vector<std::vector<std::string>> shown;
    test::ModalAnswers answers({ [](QDialog& d) { static_cast<AskTextDlg&>(d).OkButton().click(); },
        [&](QDialog& d) {
            shown = PreviewCells(d);
            std::filesystem::remove(dir.HostPath("VID_20230101_080000.mp4"));
            static_cast<PreviewDlg&>(d).OkButton().click();
        } });
    FromTheMenu(1053, answers);
    // In the list's order, by short name.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0],
        (std::vector<std::string> { "ievq7n~y.jpg", Exact(old), Exact(LocalSeconds(2024, 3, 15, 10, 15, 0)), "" }));
    EXPECT_EQ(shown[1],
        (std::vector<std::string> { "notes.txt", Exact(old), "unchanged",
            "Skipped notes.txt: its name holds no date in the form looked for." }));
    EXPECT_EQ(shown[2][2], Exact(LocalSeconds(2023, 1, 1, 8, 0, 0)));
    EXPECT_EQ(dir.ModifiedSeconds("IMG_20240315_101500.jpg"), LocalSeconds(2024, 3, 15, 10, 15, 0));
    EXPECT_EQ(dir.ModifiedSeconds("notes.txt"), old);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("VID_20230101_080000.mp4"), std::string::npos) << boxes.shown[0].text;
}

// A JPEG that holds nothing but an EXIF record with its original date, as a camera's does.
std::string JpegTakenAt(const char* exifDate)
{
    const auto le16 = [](int v) { return std::string { char(v & 0xff), char(v >> 8 & 0xff) }; };
    const auto le32 = [&](int v) { return le16(v & 0xffff) + le16(v >> 16 & 0xffff); };
    const auto entry
        = [&](int tag, int type, int count, int value) { return le16(tag) + le16(type) + le32(count) + le32(value); };
    std::string tiff = "II" + le16(42) + le32(8);
    tiff += le16(1) + entry(0x8769, 4, 1, 26) + le32(0); // the EXIF directory at 26
    tiff += le16(1) + entry(0x9003, 2, 20, 44) + le32(0); // DateTimeOriginal at 44
    tiff += std::string(exifDate) + '\0';
    const std::string app1 = std::string("Exif\0\0", 6) + tiff;
    const int length = static_cast<int>(app1.size()) + 2;
    return std::string("\xff\xd8\xff\xe1") + char(length >> 8) + char(length & 0xff) + app1 + "\xff\xd9";
}

// Dates from Pictures: each selected picture's own date previewed and set on OK; a file that
// is no picture is shown with its reason and left.
TEST_F(MainWindowTest, DatesFromPicturesPreviewsEachPicturesOwnDate)
{
    UsePictureReaderAt(ZARVO_PICTURE_READER);
    dir.MakeFile("NOTES.TXT", 20);
    dir.MakeFile("PHOTO.JPG", 0);
    test::WriteHostFile(dir.HostPath("PHOTO.JPG"), JpegTakenAt("2024:03:15 10:15:00"));
    Open();
    SettleScans(1);
    main->FileList().SelectAllItems(SelectionChange::SelectEverything);
    std::vector<std::vector<std::string>> shown;
    test::ModalAnswers answers({ [&](QDialog& d) {
        shown = PreviewCells(d);
        static_cast<PreviewDlg&>(d).OkButton().click();
    } });
    FromTheMenu(1052, answers);
    const int64_t taken = LocalSeconds(2024, 3, 15, 10, 15, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0],
        (std::vector<std::string> { "notes.txt", Exact(MadeSeconds()), "unchanged",
            "NOTES.TXT is not a picture whose date can be read, or its record is damaged; skipped." }));
    EXPECT_EQ(shown[1][0], "photo.jpg");
    EXPECT_EQ(shown[1][2], Exact(taken));
    EXPECT_EQ(dir.ModifiedSeconds("PHOTO.JPG"), taken);
    EXPECT_EQ(dir.ModifiedSeconds("NOTES.TXT"), MadeSeconds());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
}

TEST_F(MainWindowTest, ScreenshotOfTheMainWindowOnARealDirectory)
{
    dir.MakeFile("README.TXT", 1234);
    dir.MakeFile("Holiday Photo 2024.jpg", 2'500'000);
    dir.MakeFile("MAKEFILE", 880);
    dir.MakeFile("ZARVO.EXE", 65432, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    dir.MakeDirectory("src");
    dir.MakeDirectory("docs");
    Open();
    SettleScans(1);
    TDrawLB& list = main->FileList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 0)).center());
    test::SaveScreenshot(*frame, "main-window");
    EXPECT_EQ(list.LineCount(), 4);
}

}
}

namespace zarvo {
namespace {

// The window over the program's own sources, as a user's directory looks: many files of
// all sizes, names long and short.
TEST(MainWindowOnARealDirectory, ListsTheSourcesOfTheWindowAndIsGrabbed)
{
    test::TempDirectory dir; // no drive map: C: is the host's root
    const std::string sources = std::filesystem::path(ZARVO_HELP).parent_path().parent_path().string();
    ASSERT_TRUE(ChangeDirectoryToHost(sources).ok()) << sources;
    test::FakeMessageBoxes boxes;
    test::FakeClock clock;
    clock.now = { 2024, 6, 1, 9, 15, 30 };
    class NoDialogs final : public SettingsDialogs {
        std::optional<std::string> RunFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    } dialogs;
    test::FakeInputDialog input;
    const SystemColours colours = ReadSystemColours(QApplication::palette());
    auto* main = new ZarvoMain(test::BuiltModule(), colours, { boxes, dialogs, clock, input });
    int scans = 0;
    QObject::connect(main, &ZarvoMain::scanFinished, [&] { ++scans; });
    ZarvoFrame frame(test::BuiltModule(), ZARVO_HELP, main);
    main->SetupWindow(frame);
    frame.show();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return scans == 1; }, 3000));
    EXPECT_GT(main->FileList().LineCount(), 20);
    EXPECT_EQ(main->CurDir().substr(0, 3), "c:\\");
    EXPECT_EQ(main->DirList().GetString(main->CurDirIndex()), "window");
    TDrawLB& list = main->FileList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 0)).center());
    test::SaveScreenshot(frame, "main-window-sources");
}

}
}
