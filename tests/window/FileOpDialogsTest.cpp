// The file commands' dialogs as a user sees them: the input dialog 2005 for each command, its
// field's limit, and the properties dialog 2004 with its three-state boxes worked by clicks.
#include "WindowTestSupport.h"
#include "window/InputDlg.h"
#include "window/PropDlg.h"
#include "window/QtInputDialog.h"
#include "window/QtPropertiesDialog.h"
#include "window/ThreeStateBox.h"
#include "platform/host/DosAttributes.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Shows the input and properties dialogs on an offscreen screen and compares what a user meets
// there with tables of expected values: place, text, visibility, focus, accessible names and the
// answer handed back. Expected places are written in dialog units and turned into pixels with the
// dialog's own font, so they hold for the font in use. A model is built first, the dialog is
// opened over it, and clicks or keys then act on the controls, after which both the widget and the
// model or the returned value are checked. Tests that call Run queue their answers beforehand,
// because Run returns only once its dialog has ended.
QString TextOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return control->property("text").toString();
}

// Takes x, y, width and height in dialog units. It measures with the dialog's units font and not
// the font of a single control, so one scale serves the whole dialog.
QRect InUnits(const TemplateDialog& dialog, QRect units)
{
    return DialogUnitRect(QFontMetrics(dialog.UnitsFont()), units.x(), units.y(), units.width(), units.height());
}

// Room for a text in its control: buttons have the style's frame around it, labels and
// boxes say what they need.
int NeededWidth(const QWidget& control)
{
    // The 8 pixels stand for the frame on both sides of the text. The size hint is left to labels
    // and boxes.
    if (qobject_cast<const QPushButton*>(&control))
        return QFontMetrics(control.font()).horizontalAdvance(TextOf(&control)) + 8;
    return control.sizeHint().width();
}

// Every control a user can see has a name that assistive technology reads, its text fits
// its box, and no text stands over another (a group's frame surrounds its boxes).
void ExpectNamedUncutAndApart(const QDialog& dialog)
{
    // Holds the text controls already passed. A new one is compared with these only, so a pair is
    // looked at once and no control is compared with itself.
    std::vector<QWidget*> texts;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control that is hidden may share its place with a visible one: 513 and 515 overlap,
        // and only one of them is shown. Without this skip the pair would fail the test for
        // overlapping.
        if (!child->isVisibleTo(&dialog))
            continue;
        SCOPED_TRACE(child->objectName().toStdString() + " " + TextOf(child).toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        ASSERT_NE(accessible, nullptr);
        // Stands before the skip below, so the group box and controls without text need a name as
        // well.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
        EXPECT_LE(QFontMetrics(child->font()).height(), child->height());
        // A group box surrounds its boxes and would overlap them by design. Trimming matters for
        // the delete question, where label 512 holds a single space and lies partly under 515.
        if (qobject_cast<QGroupBox*>(child) || TextOf(child).trimmed().isEmpty())
            continue;
        // A line edit scrolls a text that is longer than itself, so only its height has to fit,
        // not its width.
        if (!qobject_cast<QLineEdit*>(child)) {
            EXPECT_LE(NeededWidth(*child), child->width());
        }
        for (QWidget* other : texts)
            EXPECT_FALSE(child->geometry().intersects(other->geometry())) << TextOf(other).toStdString();
        texts.push_back(child);
    }
    // Guards against a loop that passes because it found nothing. The Copy case gives exactly six:
    // the directory line, two labels, the old text and two buttons; its empty field is not
    // counted.
    EXPECT_GT(texts.size(), 5u);
}

// One command's request with what the dialog must show for it. The two label texts are also the
// accessible names expected of the fields beside them.
struct InputCase {
    // Used for the test's suffix, for failure messages and for the screenshot's file name, so it
    // must be unique and made of letters and digits.
    const char* name;
    InputRequest request;
    const char* first;
    const char* second;
    bool asks; // the delete question instead of the field
    bool wide; // a directory line longer than the placement's width holds
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be listed as raw bytes instead of its name.
void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.name;
}

class InputDialogTest : public testing::TestWithParam<InputCase> {};

TEST_P(InputDialogTest, ShowsTheCommandsCaptionTextsAndFieldAtTheTemplatesPlaces)
{
    const InputCase& c = GetParam();
    const InputDialogModel model(c.request);
    InputDlg dialog(model, nullptr);
    dialog.show();
    // The positions below are worked out from this screen size, so on another size the test stops
    // here instead of reporting misplaced dialogs.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.request.caption);
    // The corner is the same in the wide case: the place is worked out from the half width of 200,
    // and the extra width goes to the right only.
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(200, 322)); // 800 / 2 - 200, 800 / 2 - 78
    EXPECT_EQ(dialog.height(), 156);
    // Together with the next check this means exactly 400 for the ordinary cases and more than 400
    // for the long directory line.
    EXPECT_EQ(dialog.width() > 400, c.wide);
    EXPECT_GE(dialog.width(), 400);
    EXPECT_TRUE(dialog.isModal());
    // Controls 513 and 515 take opposite values of asks, so either the field or the question is
    // visible. The texts are compared for hidden controls too, so 515 must hold the question even
    // in the Copy case.
    const struct {
        int id;
        QRect units;
        std::string text;
        bool shown;
    } controls[] = {
        { 510, { 5, 6, 212, 10 }, "Current Directory:  " + c.request.prompt, true },
        { 511, { 5, 22, 41, 10 }, c.first, true },
        { 514, { 50, 20, 165, 12 }, c.request.oldText, true },
        { 512, { 5, 38, 41, 10 }, c.second, true },
        { 513, { 50, 36, 165, 12 }, c.request.newText, !c.asks },
        { 515, { 26, 40, 170, 10 }, "Are you sure you want to delete the selected files?", c.asks },
        { 1, { 56, 57, 50, 14 }, "OK", true },
        { 2, { 116, 57, 50, 14 }, "Cancel", true },
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.id);
        QWidget* widget = dialog.Control(control.id);
        // Ends the test before the pointer is used; a mere expectation would go on and dereference
        // null.
        ASSERT_NE(widget, nullptr);
        const QRect at = InUnits(dialog, control.units);
        if (control.id == 510) {
            // The directory line reaches the right edge but for the margin it has on the left.
            EXPECT_EQ(widget->pos(), at.topLeft());
            EXPECT_EQ(widget->height(), at.height());
            // QRect::right() is x + width - 1, so the 1 is added to get the true edge. The width
            // is checked this way because it follows the dialog's width, which varies with the
            // directory.
            EXPECT_EQ(widget->geometry().right() + 1, dialog.width() - at.x());
        } else {
            EXPECT_EQ(widget->geometry(), at);
        }
        EXPECT_EQ(TextOf(widget).toStdString(), control.text);
        EXPECT_EQ(widget->isVisible(), control.shown);
    }
    auto* oldText = qobject_cast<QLineEdit*>(dialog.Control(514));
    EXPECT_TRUE(oldText->isReadOnly());
    EXPECT_EQ(oldText->accessibleName().toStdString(), c.first);
    EXPECT_EQ(dialog.Field().accessibleName().toStdString(), c.second);
    // The default button is what lets Enter in the field end the dialog with OK; the run test
    // below depends on it.
    EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.Control(1))->isDefault());
    // The alignment also carries vertical flags. The mask removes them so that only the horizontal
    // part is compared.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Control(511))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.Control(515))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The first control that takes the focus: the field, or OK when the question stands.
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return dialog.focusWidget() != nullptr; }));
    // The read-only old text is passed over in both situations. For Delete the field is hidden and
    // cannot take the focus, which leaves OK.
    EXPECT_EQ(dialog.focusWidget(), c.asks ? dialog.Control(1) : &dialog.Field());
    ExpectNamedUncutAndApart(dialog);
    test::SaveScreenshot(dialog, (std::string("input-") + c.name).c_str());
}

// The limit is 66 for destinations and 13 for a new name. Rename is the case that starts with text
// in its field, and Delete is the one that shows the question and needs the wide dialog.
INSTANTIATE_TEST_SUITE_P(Commands, InputDialogTest,
    testing::Values(InputCase { "Copy",
                        { "Copy", "c:\\... projects\\sources\\window\\tests", "a.txt b.txt c.txt", "", 66, ModeCopy },
                        "Selected:", "Destination:", false, false },
        InputCase { "Move", { "Move", "d:", "a.txt", "", 66, ModeMove }, "Selected:", "Destination:", false, false },
        // The longest that the abbreviation gives: four components of twelve characters.
        InputCase { "Delete",
            { "Delete", "c:\\... mmmmmmmm.mmm\\wwwwwwww.www\\mmmmmmmm.mmm\\wwwwwwww.www", "a.txt b.txt c.txt", "", 66,
                ModeDelete },
            "Selected:", " ", true, true },
        InputCase { "Rename", { "Rename", "d:\\work", "report.txt", "refused.txt", 13, ModeRename },
            "Old Name:", "New Name:", false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// Typing stops at the limit; a longer text that the program puts in the field (a resolved
// destination shown again) is shown whole and comes back whole.
TEST(InputDialogField, TakesTheLimitFromTypingAndShowsTheProgramsTextWhole)
{
    // The limit counts one more than can be typed: 13 keeps 12 of 20 keys, 66 keeps 65 of 70. The
    // last case starts with 3 + 75 = 78 characters, already over 65, so its 5 keys add nothing and
    // 78 remain.
    const struct {
        const char* name;
        int maxLength;
        std::string initial;
        int typed;
        size_t kept;
    } cases[] = {
        { "new name", 13, "", 20, 12 },
        { "destination", 66, "", 70, 65 },
        { "destination at its limit", 66, std::string(65, 'd'), 3, 65 },
        { "resolved destination", 66, "d:\\" + std::string(75, 'r'), 5, 78 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is Copy even for the limit of 13, so the case shows that the limit comes from
        // the request and not from the command.
        const InputDialogModel model({ "Copy", "d:", "a.txt", c.initial, c.maxLength, ModeCopy });
        InputDlg dialog(model, nullptr);
        dialog.show();
        QLineEdit& field = dialog.Field();
        EXPECT_EQ(field.text().toStdString(), c.initial);
        field.setFocus();
        // Moves the cursor to the end without selecting. Typing over a selection would replace the
        // initial text, and the prefix check below would fail.
        field.end(false);
        QTest::keyClicks(&field, QString(c.typed, 'x'));
        EXPECT_EQ(static_cast<size_t>(field.text().size()), c.kept);
        EXPECT_EQ(field.text().left(static_cast<int>(c.initial.size())).toStdString(), c.initial);
        EXPECT_EQ(dialog.Text(), field.text().toStdString());
    }
}

// A field that starts with a text over its limit may be filled up again to that text's length,
// here 78, and not merely to 65.
TEST(InputDialogField, APasteIsCutToWhatFitsAndEditingALongTextKeepsItsRest)
{
    const std::string resolved = "d:\\" + std::string(75, 'r');
    const InputDialogModel model({ "Copy", "d:", "a.txt", resolved, 66, ModeCopy });
    InputDlg dialog(model, nullptr);
    dialog.show();
    QLineEdit& field = dialog.Field();
    field.setFocus();
    field.end(false);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&field, Qt::Key_Backspace);
    // 78 - 10 = 68, still more than the 65 that typing allows in an empty field; deleting does not
    // cut the rest down to the limit.
    EXPECT_EQ(field.text().size(), 68);
    field.insert(QString(20, 'p')); // as a paste arrives
    // 68 characters leave room for 10 of the 20 up to 78. The insertion is shortened, not refused
    // as a whole.
    EXPECT_EQ(field.text().toStdString(), resolved.substr(0, 68) + std::string(10, 'p'));
    // Position 3 is just after "d:\\". The field is full again, so the q is dropped and the
    // character there is still an r; nothing is pushed off the end to make room.
    field.setCursorPosition(3);
    field.insert("q");
    EXPECT_EQ(field.text().size(), 78);
    EXPECT_EQ(field.text().mid(3, 1), "r");
}

TEST(InputDialogRun, OkHandsBackTheFieldAndCancelNothing)
{
    QtInputDialog input(nullptr);
    const InputRequest request { "Rename", "d:", "old.txt", "", 13, ModeRename };
    // The handlers answer the three runs below in this order: Enter, the Cancel button, Escape.
    test::ModalAnswers answers({
        [](QDialog& dialog) {
            // The handler gets a plain QDialog. The cast is valid because the dialog that
            // QtInputDialog opens here is an InputDlg.
            auto& shown = static_cast<InputDlg&>(dialog);
            QTest::keyClicks(&shown.Field(), "NEW.TXT");
            QTest::keyClick(&shown.Field(), Qt::Key_Return); // the default button
        },
        [](QDialog& dialog) { QTest::mouseClick(static_cast<InputDlg&>(dialog).Control(2), Qt::LeftButton); },
        [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
    });
    EXPECT_EQ(input.Run(request), std::optional<std::string>("NEW.TXT"));
    // No value at all marks a cancelled run, which a caller can tell from an OK with an empty
    // field.
    EXPECT_EQ(input.Run(request), std::nullopt);
    EXPECT_EQ(input.Run(request), std::nullopt);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(answers.Unexpected(), 0);
}

// Three entries: one.txt read-only and archive, two.txt hidden, three.txt archive.
class PropertiesDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the positions given to Model are indexes into the table, so 0 is
        // one.txt and 2 is three.txt.
        const std::pair<const char*, uint8_t> entries[]
            = { { "one.txt", AttrReadOnly | AttrArchive }, { "two.txt", AttrHidden }, { "three.txt", AttrArchive } };
        for (const auto& [name, attributes] : entries) {
            FileEntry entry { .Attrib = attributes };
            std::strcpy(entry.Name, name);
            table.Add(entry);
        }
    }
    // Builds a model over the entries at these positions. ShowAttributes runs before a dialog is
    // made, so the dialog opens with the boxes' states worked out. The directory and size are
    // fixed texts, not derived from the entries.
    PropertiesModel Model(std::vector<int> positions)
    {
        PropertiesModel model(
            table, std::move(positions), "c:\\... wwwwwwww.www\\mmmmmmmm.mmm\\window", "12,345 Bytes");
        model.ShowAttributes();
        return model;
    }
    // The state the widget shows, as opposed to model.State(). Tests compare both to see that the
    // box follows the model.
    static Qt::CheckState Drawn(ThreeStateBox& box) { return box.checkState(); }

    EntryTable table;
};

TEST_F(PropertiesDialogTest, ShowsTheSelectionDirectorySizeAndBoxesAtTheTemplatesPlaces)
{
    PropertiesModel model = Model({ 0, 1, 2 });
    PropDlg dialog(model, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "File Properties");
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(226, 300)); // 800 / 2 - 174, 800 / 2 - 100
    // 348 x 200, a little wider for a directory of wide letters.
    EXPECT_EQ(dialog.height(), 200);
    EXPECT_GE(dialog.width(), 348);
    // The directory line ends 8 units before the right edge, the same margin the labels have on
    // the left. Only x of the converted rectangle is used.
    EXPECT_EQ(dialog.Control(402)->geometry().right() + 1, dialog.width() - InUnits(dialog, { 8, 0, 0, 0 }).x());
    const struct {
        int id;
        QRect units;
        const char* text;
    } controls[] = {
        { 405, { 14, 67, 38, 12 }, "Archive" },
        { 406, { 14, 80, 47, 12 }, "Read Only" },
        { 407, { 76, 67, 37, 12 }, "Hidden" },
        { 408, { 76, 80, 37, 12 }, "System" },
        { 1, { 135, 64, 50, 14 }, "OK" },
        { 2, { 135, 83, 50, 14 }, "Cancel" },
        { 401, { 50, 8, 86, 10 }, "3 Files" },
        { 402, { 50, 20, 133, 10 }, "c:\\... wwwwwwww.www\\mmmmmmmm.mmm\\window" },
        { 403, { 50, 33, 86, 10 }, "12,345 Bytes" },
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.id);
        QWidget* widget = dialog.Control(control.id);
        ASSERT_NE(widget, nullptr);
        // The trailing underscore is needed because template is a keyword.
        const QRect template_ = InUnits(dialog, control.units);
        EXPECT_EQ(widget->pos(), template_.topLeft());
        EXPECT_EQ(widget->height(), template_.height());
        // A box or the directory may reach further right to hold its text; nothing else does.
        if (qobject_cast<ThreeStateBox*>(widget) || control.id == 402)
            EXPECT_GE(widget->width(), template_.width());
        else
            EXPECT_EQ(widget->width(), template_.width());
        EXPECT_EQ(TextOf(widget), control.text);
    }
    // The boxes may be wider than their template, so this keeps their growth inside the frame. In
    // units the frame ends at 7 + 118 = 125 and System at 76 + 37 = 113, which leaves 12 to grow.
    const QRect group = InUnits(dialog, { 7, 55, 118, 42 });
    for (int id : { 405, 406, 407, 408 })
        EXPECT_TRUE(group.contains(dialog.Control(id)->geometry())) << id;
    for (const auto& [label, at] : { std::pair { "Selected:", QRect(8, 8, 37, 10) },
             std::pair { "Directory:", QRect(8, 20, 37, 10) }, std::pair { "Total Size:", QRect(8, 33, 37, 10) } }) {
        // These labels are looked up by their text, and their place and alignment are then checked
        // on the one found.
        const QList<QLabel*> found = dialog.findChildren<QLabel*>();
        const auto match = std::find_if(found.begin(), found.end(), [&](QLabel* l) { return l->text() == label; });
        ASSERT_NE(match, found.end()) << label;
        EXPECT_EQ((*match)->geometry(), InUnits(dialog, at)) << label;
        EXPECT_EQ((*match)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << label;
    }
    auto* frame = dialog.findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Attributes");
    EXPECT_EQ(frame->geometry(), group);
    // The property holds the label alone; the accessible interface joins the value to it, as the
    // next checks show.
    EXPECT_EQ(dialog.Control(401)->accessibleName(), "Selected:");
    // A screen reader reads each value with its label.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.Control(401))->text(QAccessible::Name), "Selected: 3 Files");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.Control(403))->text(QAccessible::Name),
        "Total Size: 12,345 Bytes");
    // A box is mixed when some but not all of the entries have the attribute: read-only 1 of 3,
    // hidden 1 of 3, archive 2 of 3. System is set on none and so is clear.
    EXPECT_EQ(Drawn(dialog.Box(AttributeBox::ReadOnly)), Qt::PartiallyChecked);
    EXPECT_EQ(Drawn(dialog.Box(AttributeBox::Hidden)), Qt::PartiallyChecked);
    EXPECT_EQ(Drawn(dialog.Box(AttributeBox::System)), Qt::Unchecked);
    EXPECT_EQ(Drawn(dialog.Box(AttributeBox::Archive)), Qt::PartiallyChecked);
    ExpectNamedUncutAndApart(dialog);
    // The boxes stand above the group's frame, where a click reaches them.
    EXPECT_EQ(dialog.childAt(dialog.Box(AttributeBox::Hidden).geometry().center()), &dialog.Box(AttributeBox::Hidden));
    test::SaveScreenshot(dialog, "properties");
}

// The control that has the focus when the dialog opens shows it.
TEST_F(PropertiesDialogTest, TheFirstFocusIsDrawn)
{
    PropertiesModel model = Model({ 0, 1, 2 });
    PropDlg dialog(model, nullptr);
    dialog.show();
    // A widget has the keyboard focus only in the active window, so the window is made active
    // before the focus is awaited and drawn.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return dialog.focusWidget() != nullptr; }));
    QWidget* first = dialog.focusWidget();
    const QImage with = first->grab().toImage();
    // The same widget is grabbed before and after losing the focus, so the two images differ only
    // by what the focus draws.
    first->clearFocus();
    const QImage without = first->grab().toImage();
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    // Asks for at least 20 changed pixels, so that a difference of a few pixels does not count as
    // a visible focus mark.
    EXPECT_GE(changed, 20) << first->metaObject()->className() << " " << first->objectName().toStdString();
}

// Mixed goes to clear and never back; clear and checked then alternate. The same by the
// mouse, by the space bar and by assistive technology's toggle.
TEST_F(PropertiesDialogTest, ABoxCyclesAsTheModelSaysByEveryKindOfPress)
{
    using Press = std::function<void(ThreeStateBox&)>;
    // The three ways to press a box. They share one signature so that the same cycle can be run
    // with each.
    const std::pair<const char*, Press> presses[] = {
        { "mouse",
            [](ThreeStateBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); } },
        { "space",
            [](ThreeStateBox& box) {
                // Key events are handled by the focused widget, so the box takes the focus before
                // the space bar is pressed.
                box.setFocus();
                QTest::keyClick(&box, Qt::Key_Space);
            } },
        { "toggle",
            [](ThreeStateBox& box) {
                // Goes through the accessible action, with no mouse or key event involved.
                QAccessible::queryAccessibleInterface(&box)->actionInterface()->doAction(
                    QAccessibleActionInterface::toggleAction());
            } },
    };
    for (const auto& [how, press] : presses) {
        SCOPED_TRACE(how);
        // A new model and dialog for each kind of press, so that each cycle starts from mixed; a
        // reused model would start from checked.
        PropertiesModel model = Model({ 0, 1, 2 });
        PropDlg dialog(model, nullptr);
        dialog.show();
        ThreeStateBox& hidden = dialog.Box(AttributeBox::Hidden);
        // Four presses from mixed: clear, checked, clear, checked. The third is the telling one,
        // since an ordinary tristate box could return to mixed.
        const std::pair<BoxState, Qt::CheckState> cycle[]
            = { { BoxState::Clear, Qt::Unchecked }, { BoxState::Checked, Qt::Checked },
                  { BoxState::Clear, Qt::Unchecked }, { BoxState::Checked, Qt::Checked } };
        for (const auto& [state, drawn] : cycle) {
            press(hidden);
            EXPECT_EQ(model.State(AttributeBox::Hidden), state);
            EXPECT_EQ(Drawn(hidden), drawn);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&hidden)->state().checkStateMixed, false);
        }
        // The others are untouched.
        EXPECT_EQ(model.State(AttributeBox::ReadOnly), BoxState::Mixed);
        // Read Only started mixed like Hidden, so a press that reached the wrong box would show
        // here.
        EXPECT_EQ(Drawn(dialog.Box(AttributeBox::ReadOnly)), Qt::PartiallyChecked);
        EXPECT_EQ(model.State(AttributeBox::System), BoxState::Clear);
    }
}

TEST_F(PropertiesDialogTest, OneEntryShowsItsNameAndOkOrCancelEndsTheRun)
{
    QtPropertiesDialog properties(nullptr);
    PropertiesModel model = Model({ 0 });
    // Copied out by the handler, because the dialog is gone when Run returns.
    std::string shown;
    test::ModalAnswers answers({
        [&](QDialog& dialog) {
            auto& prop = static_cast<PropDlg&>(dialog);
            shown = TextOf(prop.Control(401)).toStdString();
            // With one entry selected an attribute is either set or not, so no box is mixed.
            EXPECT_EQ(Drawn(prop.Box(AttributeBox::ReadOnly)), Qt::Checked);
            EXPECT_EQ(Drawn(prop.Box(AttributeBox::Archive)), Qt::Checked);
            EXPECT_EQ(Drawn(prop.Box(AttributeBox::Hidden)), Qt::Unchecked);
            // System starts clear, so one click checks it; the result word below depends on that.
            QTest::mouseClick(&prop.Box(AttributeBox::System), Qt::LeftButton, {}, QPoint(6, 8));
            QTest::mouseClick(prop.Control(1), Qt::LeftButton);
        },
        [](QDialog& dialog) { QTest::mouseClick(static_cast<PropDlg&>(dialog).Control(2), Qt::LeftButton); },
    });
    EXPECT_EQ(properties.Run(model), DialogEnd::Ok);
    EXPECT_EQ(shown, "one.txt");
    // Read-only and archive come from one.txt, system from the click, and hidden stays out because
    // its box was left clear.
    EXPECT_EQ(model.ResultWord(), AttrReadOnly | AttrSystem | AttrArchive);
    EXPECT_EQ(properties.Run(model), DialogEnd::Cancel);
    EXPECT_TRUE(answers.AllAnswered());
}

}
}
