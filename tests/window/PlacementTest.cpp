// The frame, the About box and the file commands' dialogs on screens of every size.
#include "window/Placement.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// A screen size and the four placements expected on it, each written as x, y, width and height.
struct PlacementCase {
    const char* name;
    int width, height;
    Placement frame, about, input, properties;
};

// googletest finds this by argument-dependent lookup and prints the case's name on failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, CentredAsTheHalvesGiveAndKeptOnTheScreen)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(FramePlacement(c.width, c.height), c.frame);
    // The About box stands 5 pixels left of the middle. On a screen 640 wide, half is 320; less
    // half its width, 135, and the 5, that leaves 180. Its height is centred plainly: 240 - 98 =
    // 142.
    EXPECT_EQ(AboutPlacement(c.width, c.height), c.about);
    EXPECT_EQ(InputPlacement(c.width, c.height), c.input);
    EXPECT_EQ(PropertiesPlacement(c.width, c.height), c.properties);
}

// The screen and the window are halved separately and each half drops its remainder. At 601 wide
// the frame gets 300 - 300 = 0; at 599 it gets 299 - 300 = -1, which is held at 0. The name of
// each case becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
    testing::Values(PlacementCase { "Vga", 640, 480, { 20, 30, 600, 420 }, { 180, 142, 270, 196 },
                        { 120, 162, 400, 156 }, { 146, 140, 348, 200 } },
        PlacementCase { "Xga", 1024, 768, { 212, 174, 600, 420 }, { 372, 286, 270, 196 }, { 312, 306, 400, 156 },
            { 338, 284, 348, 200 } },
        PlacementCase { "FullHd", 1920, 1080, { 660, 330, 600, 420 }, { 820, 442, 270, 196 }, { 760, 462, 400, 156 },
            { 786, 440, 348, 200 } },
        // Odd sizes: the halves drop their remainder.
        PlacementCase { "OddJustFits", 601, 421, { 0, 0, 600, 420 }, { 160, 112, 270, 196 }, { 100, 132, 400, 156 },
            { 126, 110, 348, 200 } },
        // Too small: the top left corner stays on the screen, the size stays.
        PlacementCase { "OneShort", 599, 419, { 0, 0, 600, 420 }, { 159, 111, 270, 196 }, { 99, 131, 400, 156 },
            { 125, 109, 348, 200 } },
        PlacementCase {
            "Tiny", 200, 150, { 0, 0, 600, 420 }, { 0, 0, 270, 196 }, { 0, 0, 400, 156 }, { 0, 0, 348, 200 } }),
    [](const auto& info) { return std::string(info.param.name); });

// `wanted` is where the frame would go and `available` the free area of its screen, which need not
// start at 0, 0. The border sizes are totals that have to fit in that area along with the frame.
struct ScreenCase {
    const char* name;
    Placement wanted, available;
    int borderWidth, borderHeight;
    Placement onScreen;
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

class FrameOnScreenTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(FrameOnScreenTest, NoLargerThanTheFreeAreaAndOnIt)
{
    const ScreenCase& c = GetParam();
    // The size is first cut to the free area less the border, then the position is moved until the
    // whole fits. A height of 420 in 380 with a border of 12 becomes 368. A frame 771 wide on 1024
    // with a border of 2 moves left from 340 to 251.
    EXPECT_EQ(FrameOnScreen(c.wanted, c.available, c.borderWidth, c.borderHeight), c.onScreen);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameOnScreenTest,
    testing::Values(ScreenCase { "FitsWhereItIsPlaced", { 212, 174, 600, 420 }, { 0, 0, 1024, 768 }, 2, 24,
                        { 212, 174, 600, 420 } },
        // 1280 x 800 at twice the size: 640 x 400, a panel of 20 at the top.
        ScreenCase {
            "TwiceTheSizeCutToTheFreeHeight", { 20, 0, 600, 420 }, { 0, 20, 640, 380 }, 2, 12, { 20, 20, 600, 368 } },
        ScreenCase { "WiderThanTheScreen", { 0, 0, 900, 630 }, { 0, 0, 800, 600 }, 0, 0, { 0, 0, 800, 600 } },
        // Grown by its fonts: moved left and up as far as it needs to stay whole.
        ScreenCase {
            "GrownPastTheRightEdge", { 340, 190, 771, 620 }, { 0, 0, 1024, 768 }, 2, 24, { 251, 124, 771, 620 } },
        ScreenCase { "OnASecondScreen", { 1300, 100, 600, 420 }, { 1280, 0, 640, 400 }, 0, 0, { 1300, 0, 600, 400 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillingAcrossTest, TheMainWindowsTemplateFillsItsFrame)
{
    // `across` is the smallest value, no lower than the font's own, at which templateWidth *
    // across / 4 reaches the frame's width. 343 * 6 / 4 is 514, short of 600, while 343 * 7 / 4 is
    // 600. At 320 * 5 / 4 = 400 an exact fit needs no more.
    struct Case {
        const char* name;
        int fontAcross, templateWidth, frameWidth, across;
    } const cases[] = {
        { "343 units fill 600 pixels at 7", 6, 343, 600, 7 },
        { "a wider font keeps its own", 9, 343, 600, 9 },
        { "an exact fit", 5, 320, 400, 5 },
        { "a narrow frame asks nothing", 6, 343, 300, 6 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillingAcross(c.fontAcross, c.templateWidth, c.frameWidth), c.across) << c.name;
}

TEST(DevicePixelsTest, FramesLandOnWholeDevicePixels)
{
    // The step is the smallest number of logical pixels that makes a whole number of device
    // pixels: at 1.5, two make three; at 1.25, four make five; at 1.75, four make seven.
    const std::pair<double, int> steps[] = { { 1.0, 1 }, { 2.0, 1 }, { 1.5, 2 }, { 1.25, 4 }, { 1.75, 4 }, { 3.0, 1 } };
    for (const auto& [ratio, step] : steps)
        EXPECT_EQ(DevicePixelStep(ratio), step) << ratio;

    // The corner goes down to a multiple of the step, and the size grows to one more than a
    // multiple. With step 4, x 5 and width 10 become x 4 and, as 11 columns are now needed, width
    // 13. A negative corner goes down too, away from zero: -7 becomes -8 with step 2.
    struct Case {
        const char* name;
        Placement at;
        int step;
        Placement snapped;
    } const cases[] = {
        { "whole pixels stay", { 432, 149, 152, 152 }, 1, { 432, 149, 152, 152 } },
        // The directory list at 1.5 times: its top and its last column were lost.
        { "moved up to the step and grown", { 432, 149, 152, 152 }, 2, { 432, 148, 153, 153 } },
        { "already on the step", { 432, 148, 153, 153 }, 2, { 432, 148, 153, 153 } },
        { "never shrunk", { 5, 6, 10, 3 }, 4, { 4, 4, 13, 5 } },
        { "left of the window", { -7, 0, 20, 1 }, 2, { -8, 0, 21, 1 } },
    };
    for (const Case& c : cases) {
        const Placement snapped = OnDevicePixels(c.at, c.step);
        EXPECT_EQ(snapped, c.snapped) << c.name;
        // The rule behind the table, checked on its own across the width: the snapped rectangle
        // covers the one asked for, so neither edge may move inwards.
        EXPECT_LE(snapped.x, c.at.x) << c.name;
        EXPECT_GE(snapped.x + snapped.width, c.at.x + c.at.width) << c.name;
    }
}

}
}
