// The frame and the About box on screens of every size.
#include "window/Placement.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

    struct PlacementCase {
        const char* name;
        int width, height;
        Placement frame, about;
    };

    void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

    class PlacementTest : public testing::TestWithParam<PlacementCase> { };

    TEST_P(PlacementTest, CentredAsTheHalvesGiveAndKeptOnTheScreen)
    {
        const PlacementCase& c = GetParam();
        EXPECT_EQ(FramePlacement(c.width, c.height), c.frame);
        EXPECT_EQ(AboutPlacement(c.width, c.height), c.about);
    }

    INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
        testing::Values(
            PlacementCase { "Vga", 640, 480, { 20, 30, 600, 420 }, { 180, 142, 270, 196 } },
            PlacementCase { "Xga", 1024, 768, { 212, 174, 600, 420 }, { 372, 286, 270, 196 } },
            PlacementCase { "FullHd", 1920, 1080, { 660, 330, 600, 420 }, { 820, 442, 270, 196 } },
            // Odd sizes: the halves drop their remainder.
            PlacementCase { "OddJustFits", 601, 421, { 0, 0, 600, 420 }, { 160, 112, 270, 196 } },
            // Too small: the top left corner stays on the screen, the size stays.
            PlacementCase { "OneShort", 599, 419, { 0, 0, 600, 420 }, { 159, 111, 270, 196 } },
            PlacementCase { "Tiny", 200, 150, { 0, 0, 600, 420 }, { 0, 0, 270, 196 } }),
        [](const auto& info) { return std::string(info.param.name); });

}
}
