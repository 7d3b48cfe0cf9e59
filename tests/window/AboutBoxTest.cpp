// The About box: its place and size, the picture on the button face, the summary kept current.
#include "WindowTestSupport.h"
#include "window/AboutBox.h"
#include "window/ModuleImages.h"
#include "window/SystemSummary.h"
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Holds a box whose summary comes from a callback: it counts the question in `asked` and returns
// `figures`. Since it reads the members through `this`, a test changes what the box hears next by
// assigning `figures`.
class AboutBoxTest : public testing::Test {
protected:
    std::string figures = "Win Version:  6.1\nWin Mode:  Enhanced";
    AboutBox about { test::BuiltModule(),
        [this] {
            ++asked;
            return figures;
        },
        nullptr };
    int asked = 0;
};

TEST_F(AboutBoxTest, StandsAt270By196LeftOfTheCentreWithoutCaption)
{
    // The expected place below holds only for a screen of this size.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    about.show();
    // Centred, the box would start at x (800 - 270) / 2 = 265 and y (800 - 196) / 2 = 302, so it
    // stands 5 pixels left of the centre.
    EXPECT_EQ(about.geometry(), QRect(260, 302, 270, 196));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.Picture()->geometry(), QRect(16, 10, 73, 75));
    EXPECT_TRUE(about.OkButton()->isDefault());
    EXPECT_EQ(about.OkButton()->text(), "Ok");
}

TEST_F(AboutBoxTest, TheSummaryIsWorkedOutWhenShownAndFollowsTheFigures)
{
    EXPECT_EQ(asked, 0); // nothing before it is shown
    about.show();
    EXPECT_EQ(about.Summary()->text().toStdString(), figures);
    figures = "Win Version:  6.2\nWin Mode:  Enhanced";
    // Nothing tells the box of the change; it has to ask again by itself, so events are processed
    // until the new text appears.
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return about.Summary()->text().toStdString() == figures; }))
        << about.Summary()->text().toStdString();
    // Painting asks nothing.
    const int before = asked;
    // Both calls paint at once without returning to the event loop, so a question that comes with
    // an event cannot disturb the count.
    about.repaint();
    about.grab();
    EXPECT_EQ(asked, before);
}

TEST_F(AboutBoxTest, ThePicturesBackgroundIsTheButtonFace)
{
    // A cell of the picture that shows entry 214, and one that shows something else.
    const QImage stamp = ModulePicture(test::BuiltModule(), "Stamp");
    // pixelIndex needs an indexed image, and the checks below rely on these two cells being of
    // different kinds.
    ASSERT_EQ(stamp.format(), QImage::Format_Indexed8);
    ASSERT_EQ(stamp.pixelIndex(0, 0), 214);
    const QPoint drawn(36, 30);
    ASSERT_NE(stamp.pixelIndex(drawn.x(), drawn.y()), 214);

    QPalette palette = about.palette();
    // An unusual colour, so that a match cannot come from the default palette.
    const QColor face(0x12, 0xab, 0x34);
    palette.setColor(QPalette::Button, face);
    about.setPalette(palette);
    about.show();
    const QImage shown = about.grab().toImage();
    // The picture stands at (16, 10) in the box, so this is its cell (0, 0), which holds entry
    // 214.
    EXPECT_EQ(QColor(shown.pixel(16, 10)), face);
    // The last cell of the 73 by 75 picture, at (88, 84) in the box. Whether it shows the face or
    // its own colour depends on its entry.
    EXPECT_EQ(
        QColor(shown.pixel(16 + 72, 10 + 74)), stamp.pixelIndex(72, 74) == 214 ? face : QColor(stamp.pixel(72, 74)));
    // A cell with another entry must keep the colour the module gives it.
    EXPECT_EQ(shown.pixel(16 + drawn.x(), 10 + drawn.y()), stamp.pixel(drawn.x(), drawn.y()));

    // A new button face reaches the picture.
    const QColor other(0xfe, 0x01, 0x77);
    palette.setColor(QPalette::Button, other);
    about.setPalette(palette);
    EXPECT_EQ(QColor(about.grab().toImage().pixel(16, 10)), other);
    test::SaveScreenshot(about, "about");
}

// The line between the picture and the texts stands right of the whole picture: the picture's
// label strip reaches its last column and ran across a line drawn at the template's place.
TEST_F(AboutBoxTest, TheLineStandsBetweenThePictureAndTheTexts)
{
    about.show();
    const QImage shown = about.grab().toImage();
    const QRect picture = about.Picture()->geometry();
    int line = -1;
    // Searches along one row for the first black pixel. The picture covers rows 10 to 84, so row
    // 94 lies below it and its own black pixels cannot be taken for the line.
    for (int x = picture.left(); x < about.Summary()->x() && line < 0; ++x)
        if (QColor(shown.pixel(x, picture.bottom() + 10)) == Qt::black)
            line = x;
    ASSERT_GE(line, 0) << "no line below the picture";
    // right() is the last column inside the picture, 16 + 73 - 1 = 88. The line must therefore
    // stand at 90 or further right, which leaves at least column 89 clear.
    EXPECT_GT(line, picture.right() + 1) << "the line crosses the picture";
    // The search saw only one row; this follows the line along the full height of the picture.
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        ASSERT_EQ(QColor(shown.pixel(line, y)), Qt::black) << "the line is broken at " << y;
    EXPECT_LT(line, about.Summary()->x());
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().startsWith("Zarvo")) {
            EXPECT_LT(line, label->x()) << "the line crosses the notice";
        }
    }
}

TEST_F(AboutBoxTest, OkAndEscapeCloseTheBox)
{
    // The same box is used for both turns, so it must also open again after being closed.
    for (const bool byEscape : { false, true }) {
        about.show();
        ASSERT_TRUE(about.isVisible());
        if (byEscape)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            about.OkButton()->click();
        // Can be checked at once, because the click and the key press are handled before they
        // return.
        EXPECT_FALSE(about.isVisible()) << (byEscape ? "Escape" : "Ok");
    }
}

}
}

namespace zarvo {
namespace {

// This machine's summary, in the box's own font, is never cut.
TEST(AboutBoxTextTest, TheTextsFitTheirPlaces)
{
    const ResourceModule& module = test::BuiltModule();
    // Uses the real figures of the machine instead of scripted ones, so the lengths of the texts
    // differ from one machine to another.
    AboutBox about(
        module, [&module] { return SystemSummaryText(CurrentSystemFigures(), module); }, nullptr);
    about.show();
    // Makes sure the summary is filled in before it is measured; an empty label would be skipped
    // below.
    ASSERT_TRUE(about.Summary()->text().startsWith("Win Version:  "));
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->text().toStdString());
        // The size hint is the room the text asks for in the label's font; width and height are
        // what the layout gave it.
        const QSize needed = label->sizeHint();
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
        // A label can be large enough for its text and still reach over the edge of the box.
        EXPECT_TRUE(about.rect().contains(label->geometry()));
    }
    test::SaveScreenshot(about, "about-this-machine");
}

}
}
