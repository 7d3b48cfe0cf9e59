// The clock button: the picture of its state, pressed while held; the flag toggled by a click
// and by nothing else.
#include "OwnerDrawnTestSupport.h"
#include "WindowTestSupport.h"
#include "window/ModuleImages.h"
#include "window/TVxButton.h"
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Drives a real button with synthetic mouse and key events and reads its state back from its
// pixels, by finding which cell of the "GMTime" picture it shows. The cell's x follows the flag, 0
// for AM and 24 for PM; its y follows the mouse, 0 released and 20 held. The fixture and the
// button share stampPM: a click toggles it through the button, while a test that writes it
// directly must call StampPMChanged() before looking at the button.
class ClockButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        button.resize(24, 20);
        button.show();
    }
    // Which cell the button shows: (x, y) counted from the bitmap's bottom, or (-1, -1).
    QPoint ShownCell()
    {
        const QImage shown = button.grab().toImage();
        // QRect counts from the top, the cells from the bottom, so y is flipped within the
        // 40-pixel height: y = 0 reads from row 20, the lower half, and y = 20 from row 0. If no
        // cell matches exactly, the result is (-1, -1), which equals no expected cell.
        for (const int x : { 0, 24 })
            for (const int y : { 0, 20 })
                if (test::CellMismatches(shown, { 0, 0 }, clock, QRect(x, 40 - y - 20, 24, 20), std::nullopt) == 0)
                    return { x, y };
        return { -1, -1 };
    }
    const QPoint centre { 12, 10 };
    const QPoint outside { 60, 10 };

    // The flag and the colours must stay declared above the button: members are initialised in
    // declaration order, and the button's constructor is given both.
    int16_t stampPM = 0;
    SystemColours colours = test::DistinctColours();
    TVxButton button { nullptr, 131, test::BuiltModule(), colours, stampPM };
    const QImage clock = ModulePicture(test::BuiltModule(), "GMTime");
};

TEST_F(ClockButtonTest, HeldShowsThePressedPictureOfTheStateReleasedOnItToggles)
{
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    EXPECT_EQ(ShownCell(), QPoint(0, 0));
    QTest::mousePress(&button, Qt::LeftButton, {}, centre);
    // Holding changes only the picture; the flag waits for the release.
    EXPECT_EQ(stampPM, 0);
    EXPECT_EQ(ShownCell(), QPoint(0, 20)); // pressed, still AM
    test::SaveEnlargedScreenshot(button, "clock-button-am-held", 4);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(stampPM, 1);
    EXPECT_EQ(ShownCell(), QPoint(24, 0));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(stampPM, 0);
    EXPECT_EQ(ShownCell(), QPoint(0, 0));
}

TEST_F(ClockButtonTest, ReleasedOutsideChangesNothing)
{
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    stampPM = 1;
    // The button cannot notice a plain write to the flag, so it has to be told.
    button.StampPMChanged();
    QTest::mousePress(&button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(ShownCell(), QPoint(24, 20));
    QTest::mouseMove(&button, outside);
    EXPECT_EQ(ShownCell(), QPoint(24, 0)); // off the button it shows released
    QTest::mouseMove(&button, centre);
    EXPECT_EQ(ShownCell(), QPoint(24, 20)); // back on: pressed again, the flag as it was
    QTest::mouseMove(&button, outside);
    // The button was held and left twice by now; a release off it is no click, so neither the flag
    // nor the signal count moves.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, outside);
    EXPECT_EQ(stampPM, 1);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(ShownCell(), QPoint(24, 0));
}

TEST_F(ClockButtonTest, RedrawsNeverChangeTheFlag)
{
    QTest::mousePress(&button, Qt::LeftButton, {}, centre);
    // Painting is repeated while the button is held, because a toggle tied to drawing the pressed
    // picture would show here. repaint() draws at once instead of queueing.
    for (int i = 0; i < 3; ++i) {
        button.repaint();
        button.grab();
    }
    EXPECT_EQ(stampPM, 0);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, centre);
    button.repaint();
    EXPECT_EQ(stampPM, 1);
}

TEST_F(ClockButtonTest, TheClickIsHeardWithTheFlagAlreadyToggledAndTheSpaceBarClicksToo)
{
    std::vector<int16_t> heard;
    // The handler records the flag at the moment of the signal. Starting from 0, toggling first
    // gives 1 then 0; toggling after the signal would give 0 then 1.
    QObject::connect(&button, &QAbstractButton::clicked, [&] { heard.push_back(stampPM); });
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::mouseClick(&button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(heard, (std::vector<int16_t> { 1, 0 }));
}

TEST_F(ClockButtonTest, AChangeElsewhereIsShownWhenTold)
{
    stampPM = 1;
    button.StampPMChanged();
    EXPECT_EQ(ShownCell(), QPoint(24, 0));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(access, nullptr);
    // A screen reader hears "PM check box checked", and "not checked" once it is AM.
    EXPECT_EQ(access->role(), QAccessible::CheckBox);
    EXPECT_EQ(access->text(QAccessible::Name), "PM");
    EXPECT_EQ(access->text(QAccessible::Description), "PM");
    EXPECT_TRUE(access->state().checkable);
    EXPECT_TRUE(access->state().checked);
    test::SaveScreenshot(button, "clock-button-pm");
    stampPM = 0;
    button.StampPMChanged();
    // The interface obtained earlier is asked again, so it must report the flag's present state
    // and not the one it was created with.
    EXPECT_FALSE(access->state().checked);
    EXPECT_EQ(access->text(QAccessible::Description), "AM");
}

}
}
