// The frame, the About box and the file commands' dialogs on screens of every size.
#include "window/Placement.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

    struct PlacementCase {
        const char* name;
        int width, height;
        Placement frame, about, input, properties;
    };

    void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

    class PlacementTest : public testing::TestWithParam<PlacementCase> { };

    TEST_P(PlacementTest, CentredAsTheHalvesGiveAndKeptOnTheScreen)
    {
        const PlacementCase& c = GetParam();
        EXPECT_EQ(FramePlacement(c.width, c.height), c.frame);
        EXPECT_EQ(AboutPlacement(c.width, c.height), c.about);
        EXPECT_EQ(InputPlacement(c.width, c.height), c.input);
        EXPECT_EQ(PropertiesPlacement(c.width, c.height), c.properties);
    }

    INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
        testing::Values(
            PlacementCase { "Vga", 640, 480, { 20, 30, 600, 420 }, { 180, 142, 270, 196 }, { 120, 162, 400, 156 }, { 146, 140, 348, 200 } },
            PlacementCase { "Xga", 1024, 768, { 212, 174, 600, 420 }, { 372, 286, 270, 196 }, { 312, 306, 400, 156 }, { 338, 284, 348, 200 } },
            PlacementCase { "FullHd", 1920, 1080, { 660, 330, 600, 420 }, { 820, 442, 270, 196 }, { 760, 462, 400, 156 }, { 786, 440, 348, 200 } },
            // Odd sizes: the halves drop their remainder.
            PlacementCase { "OddJustFits", 601, 421, { 0, 0, 600, 420 }, { 160, 112, 270, 196 }, { 100, 132, 400, 156 }, { 126, 110, 348, 200 } },
            // Too small: the top left corner stays on the screen, the size stays.
            PlacementCase { "OneShort", 599, 419, { 0, 0, 600, 420 }, { 159, 111, 270, 196 }, { 99, 131, 400, 156 }, { 125, 109, 348, 200 } },
            PlacementCase { "Tiny", 200, 150, { 0, 0, 600, 420 }, { 0, 0, 270, 196 }, { 0, 0, 400, 156 }, { 0, 0, 348, 200 } }),
        [](const auto& info) { return std::string(info.param.name); });

}
}
