// The copy dialog over the copy run on real files: its template, and what its fields and its
// gauge show at each step.
#include "WindowTestSupport.h"
#include "tests/support/CopyRig.h"
#include "window/DialogUnits.h"
#include "window/QtCopyDialog.h"
#include "window/TGauge.h"
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Runs the copy engine of the CopyRig fixture on real files with the real dialog as its display,
// and checks the dialog's layout, its gauge, its questions and its cancelling. Layout tests read
// the dialog without a run. The others make files, select them and call Run(), which blocks until
// the copy ends, so whatever must happen meanwhile is hooked up beforehand, through the gauge's
// signal or a zero-interval timer. The expected geometry is computed from the dialog font, so it
// follows the font in use.
class QtCopyDialogTest : public test::CopyRig {
protected:
    QtCopyDialog copyDialog { test::BuiltModule(), nullptr };
    QFontMetrics units { DialogFont(QApplication::font()) };

    QRect InUnits(int x, int y, int width, int height) const { return DialogUnitRect(units, x, y, width, height); }
};

struct ControlRow {
    const char* objectName;
    const char* accessibleName;
    QRect at; // dialog units
};

TEST_F(QtCopyDialogTest, TemplateHasItsFieldsAndCancelAtTheirDialogUnits)
{
    const ControlRow rows[] = {
        { "control309", "State", { 14, 19, 40, 11 } },
        { "control310", "Source", { 57, 19, 143, 11 } },
        { "control311", "Destination", { 57, 35, 143, 11 } },
        { "control2", "", { 82, 85, 50, 14 } },
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.objectName);
        auto* control = copyDialog.findChild<QWidget*>(row.objectName);
        // findChild() returns null for a name that is not there, and the checks below dereference
        // the control. The assertion ends the whole test, not just this row.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), InUnits(row.at.x(), row.at.y(), row.at.width(), row.at.height()));
        EXPECT_EQ(control->accessibleName(), row.accessibleName);
    }
    // Only the size is compared, since the window's position is not part of the template.
    EXPECT_EQ(copyDialog.size(), InUnits(0, 0, 214, 107).size());
    EXPECT_EQ(copyDialog.windowTitle(), "CopyMove");
    EXPECT_EQ(copyDialog.CancelButton().text(), "Cancel");
    EXPECT_TRUE(copyDialog.CancelButton().isDefault());
    // The gauge lies inside the frame, under the texts, across their column.
    const QRect gauge = copyDialog.Gauge().geometry();
    // The dialog is 214 units wide, so a frame from 7 to 207 leaves 7 on either side.
    const QRect frame = InUnits(7, 11, 200, 64);
    EXPECT_TRUE(frame.contains(gauge)) << gauge.x() << "," << gauge.y() << " " << gauge.width() << "x"
                                       << gauge.height();
    // QRect::bottom() is the last row inside the rectangle, so a greater top means that the two do
    // not overlap.
    EXPECT_GT(gauge.top(), copyDialog.Field(CopyField::Destination).geometry().bottom());
    // State starts at unit 14 and Source ends at 57 + 143 = 200, so the gauge spans both columns
    // of text.
    EXPECT_EQ(gauge.left(), copyDialog.Field(CopyField::State).geometry().left());
    EXPECT_EQ(gauge.right(), copyDialog.Field(CopyField::Source).geometry().right());
    EXPECT_EQ(copyDialog.Gauge().objectName(), "control312");
}

// The longest texts a run shows: each state word, and a source or destination of the
// abbreviated directory's 21 characters, a backslash and an 8.3 name.
TEST_F(QtCopyDialogTest, EveryTextFitsItsField)
{
    const std::pair<CopyField, const char*> texts[]
        = { { CopyField::State, "Opening..." }, { CopyField::State, "Copying..." }, { CopyField::State, "Moving..." },
              { CopyField::State, "Waiting..." }, { CopyField::Source, "c:\\...\\reports\\backup\\december.txt" },
              { CopyField::Destination, "c:\\...\\reports\\backup\\december.txt" } };
    for (const auto& [field, text] : texts) {
        SCOPED_TRACE(text);
        copyDialog.SetField(field, text);
        const QLabel& label = copyDialog.Field(field);
        EXPECT_LE(label.sizeHint().width(), label.width());
        EXPECT_LE(QFontMetrics(label.font()).height(), label.height());
        // A screen reader reads the field's value with its name.
        const QString read
            = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(&label))->text(QAccessible::Name);
        EXPECT_EQ(read, label.accessibleName() + ": " + text);
    }
    // The style's least width of a push button is wider than the template's; the text is what must fit.
    const QPushButton& cancel = copyDialog.CancelButton();
    EXPECT_LE(QFontMetrics(cancel.font()).horizontalAdvance(cancel.text())
            + 2 * cancel.style()->pixelMetric(QStyle::PM_ButtonMargin),
        cancel.width());
    // Three digits and the sign make the widest text the gauge draws, so it is measured and
    // pictured at 100.
    copyDialog.SetGauge(100);
    test::SaveScreenshot(copyDialog, "copy-dialog-longest-texts");
    EXPECT_LE(QFontMetrics(copyDialog.Gauge().font()).horizontalAdvance("100%"), copyDialog.Gauge().BarRect().width());
}

TEST_F(QtCopyDialogTest, GaugeStartsAtNoughtAndIsAProgressBarToAssistiveTechnology)
{
    TGauge& gauge = copyDialog.Gauge();
    EXPECT_EQ(gauge.minimum(), 0);
    EXPECT_EQ(gauge.maximum(), 100);
    // A new QProgressBar stands below its minimum and has no text, so "0%" shows that a value has
    // been set.
    EXPECT_EQ(gauge.text(), "0%");
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&gauge);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->role(), QAccessible::ProgressBar);
    EXPECT_EQ(told->text(QAccessible::Name), "Progress");
    // Assistive technology gets the bare number; the percent sign belongs to the drawn text alone.
    EXPECT_EQ(told->text(QAccessible::Value), "0");
}

// What the user sees when the gauge moves: its value drawn and told, the filled part of the
// bar, and the fields of the file just copied.
struct Seen {
    QString drawn;
    QString told;
    // Counted in pixels of the grabbed image, not in percent.
    int filledColumns;
    QString state, source, destination;
    // Comparing every member lets a whole run be checked as one vector, in number and order as
    // well as content.
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.drawn.toStdString() << "/" << seen.told.toStdString() << " " << seen.filledColumns << " "
         << seen.state.toStdString() << " " << seen.source.toStdString() << " -> " << seen.destination.toStdString();
}

// The highlight's columns along the bar's top row.
int FilledColumns(TGauge& gauge)
{
    // grab() draws the gauge on the spot, so this works inside a valueChanged handler, before any
    // queued repaint.
    const QImage image = gauge.grab().toImage();
    const QColor highlight = gauge.palette().color(QPalette::Highlight);
    // The first row inside the border and margin. A row through the middle could lose columns to
    // the digits of the percentage.
    const int row = TGauge::BorderWidth + TGauge::Margin;
    int columns = 0;
    for (int x = 0; x < image.width(); ++x)
        columns += image.pixelColor(x, row) == highlight ? 1 : 0;
    return columns;
}

struct GaugeCase {
    const char* name;
    FileOpMode mode;
    // One value for each file, so the length also decides how many files the test makes.
    std::vector<int> percents;
    const char* state;
};

class GaugeRunTest : public QtCopyDialogTest, public testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeRunTest, MovesOnceForEachFileCopied)
{
    const GaugeCase& c = GetParam();
    std::vector<std::string> names;
    for (size_t i = 1; i <= c.percents.size(); ++i) {
        names.push_back("f" + std::to_string(i) + ".txt");
        // The sizes differ on purpose for the sums: files of 100, 200 and 300 bytes would give 16
        // after the first if bytes were counted, but the gauge is expected at 33, one file of
        // three.
        Make(names.back(), 100 * i);
    }
    dir.MakeDirectory("out");
    Select(names);
    TGauge& gauge = copyDialog.Gauge();
    std::vector<Seen> seen;
    // The signal comes from within the change of value, so the handler sees the fields as they
    // stand at that moment. Setting the gauge to the value it already has emits nothing and adds
    // no entry.
    QObject::connect(&gauge, &QProgressBar::valueChanged, [&] {
        seen.push_back({ gauge.text(), QAccessible::queryAccessibleInterface(&gauge)->text(QAccessible::Value),
            FilledColumns(gauge), copyDialog.Field(CopyField::State).text(), copyDialog.Field(CopyField::Source).text(),
            copyDialog.Field(CopyField::Destination).text() });
    });
    EXPECT_EQ(Run(c.mode, { "out" }, copyDialog), FileOpOutcome::Completed);

    std::vector<Seen> expected;
    const int barWidth = gauge.width() - 2 * (TGauge::BorderWidth + TGauge::Margin);
    for (size_t i = 0; i < c.percents.size(); ++i) {
        const QString percent = QString::number(c.percents[i]);
        const QString name = QString::fromStdString(names[i]);
        // Multiplying before dividing keeps the integer arithmetic useful: a bar of 200 at 33
        // percent gives 200 * 33 / 100 = 66 columns, while 33 / 100 first would give 0.
        expected.push_back({ percent + "%", percent, barWidth * c.percents[i] / 100, c.state, "d:\\work\\" + name,
            "d:\\work\\out\\" + name });
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(copyDialog.windowTitle(), c.state);
    EXPECT_FALSE(copyDialog.isVisible());
    EXPECT_EQ(boxes.shown.size(), 0u);
}

// The percentages are rounded down: two files of three is 66, and five of seven is 71.
INSTANTIATE_TEST_SUITE_P(Runs, GaugeRunTest,
    testing::Values(GaugeCase { "CopyOfThree", ModeCopy, { 33, 66, 100 }, "Copying..." },
        GaugeCase { "MoveOfSeven", ModeMove, { 14, 28, 42, 57, 71, 85, 100 }, "Moving..." }),
    [](const auto& info) { return std::string(info.param.name); });

// The run's questions are message boxes over the dialog; each is answered with its default
// button.
struct QuestionCase {
    const char* name;
    const char* typed;
    const char* caption;
    QMessageBox::StandardButton defaultButton;
    FileOpOutcome outcome;
};

class QuestionTest : public QtCopyDialogTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, IsAMessageBoxOwnedByTheDialog)
{
    Make("a.txt", 10, 'a');
    dir.MakeDirectory("out");
    // The old file has 5 bytes and the source 10, so the size alone tells at the end whether it
    // was replaced.
    Make("out/a.txt", 5, 'z', AttrReadOnly);
    Select({ "a.txt" });
    std::vector<QString> captions;
    std::vector<QMessageBox::StandardButton> defaults;
    QWidget* owner = nullptr;
    QTimer watch;
    // A zero interval fires whenever an event loop is idle, including the message box's own loop.
    // That is how the box gets answered while Run() is still waiting for it.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A tick can come when no box is up, or before the box is visible; such ticks are passed
        // over.
        if (!box || !box->isVisible())
            return;
        captions.push_back(box->windowTitle());
        defaults.push_back(box->standardButton(box->defaultButton()));
        owner = box->parentWidget();
        // The click comes last because it closes the box; everything wanted from it has been
        // recorded by then.
        box->defaultButton()->click();
    });
    watch.start();
    EXPECT_EQ(Run(ModeCopy, { GetParam().typed }, copyDialog), GetParam().outcome);
    // Comparing the whole vector also shows that exactly one question was asked.
    EXPECT_EQ(captions, std::vector<QString> { GetParam().caption });
    EXPECT_EQ(defaults, std::vector<QMessageBox::StandardButton> { GetParam().defaultButton });
    EXPECT_EQ(owner, &copyDialog);
    EXPECT_EQ(Contents(dir.HostPath("out/a.txt")).size(), 5u);
}

// "out" already holds a read-only a.txt, so answering No skips it and the outcome is Partial. "."
// is the directory the file is already in, so there is only an OK to press and the outcome is
// Cancelled.
INSTANTIATE_TEST_SUITE_P(Questions, QuestionTest,
    testing::Values(
        QuestionCase { "ReplaceReadOnly", "out", "Confirm File Replacement", QMessageBox::No, FileOpOutcome::Partial },
        QuestionCase { "OntoItself", ".", "Zarvo", QMessageBox::Ok, FileOpOutcome::Cancelled }),
    [](const auto& info) { return std::string(info.param.name); });

// A request to end the program, or to close the dialog, while a file is being written is its
// Cancel: the temporary goes, the old file stays. The run is inside the application's own
// loop, as in the program, so that a quit reaches it.
struct QuitCase {
    const char* name;
    // A plain function pointer can hold only a lambda without captures, so the dialog is passed in
    // as an argument.
    void (*request)(QtCopyDialog& dialog);
};

class QuitRequestTest : public QtCopyDialogTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitRequestTest, DuringTheRunIsCancel)
{
    // The timer below gets its turn only when the run returns to the event loop, so the file has
    // to take more than one step to write.
    Make("big.bin", test::SeveralStepsBytes, 'b');
    dir.MakeDirectory("out");
    Make("out/big.bin", 1000, 'o');
    const std::string out = dir.HostPath("out");
    const std::string old = Contents(out + "/big.bin");
    Select({ "big.bin" });
    bool requested = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A temporary in the destination shows that writing has begun and is not finished. The
        // flag keeps later ticks from asking again.
        if (!requested && !Temporaries(out).empty()) {
            requested = true;
            GetParam().request(copyDialog);
        }
    });
    // Stays empty if the run never returns a result, which then fails the comparison with
    // Cancelled.
    std::optional<FileOpOutcome> outcome;
    // Queued now and run once exec() has started, which puts the whole copy inside the
    // application's loop.
    QTimer::singleShot(0, [&] {
        watch.start();
        outcome = Run(ModeCopy, { "out" }, copyDialog);
        // Ends exec() after the run, however the request was taken, so the test does not depend on
        // the request itself ending the loop.
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    EXPECT_TRUE(requested);
    EXPECT_EQ(outcome, FileOpOutcome::Cancelled);
    // Compared as a plain condition, so a failure does not print the files' contents.
    EXPECT_TRUE(Contents(out + "/big.bin") == old);
    EXPECT_TRUE(Temporaries(out).empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitRequestTest,
    testing::Values(QuitCase { "ApplicationQuit", [](QtCopyDialog&) { QCoreApplication::quit(); } },
        QuitCase { "CloseBox", [](QtCopyDialog& dialog) { dialog.close(); } }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
