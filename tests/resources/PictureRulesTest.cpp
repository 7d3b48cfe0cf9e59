#include "resources/Bmp.h"
#include "resources/PictureRules.h"
#include "tests/support/ProgramRun.h"
#include <functional>
#include <gtest/gtest.h>

namespace zarvo::resources {
namespace {

IndexedBitmap BuiltPicture(const std::string& name)
{
    const std::string bytes = test::ReadHostFile(std::string(ZARVO_PICTURE_DIR) + "/" + name + ".bmp");
    EXPECT_FALSE(bytes.empty()) << name;
    const auto decoded = DecodeBmp(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_TRUE(decoded.ok()) << decoded.error();
    return decoded.value();
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part)
{
    for (const auto& problem : problems)
        if (problem.find(part) != std::string::npos)
            return true;
    return false;
}

void SetPixel(IndexedBitmap& bitmap, int x, int y, uint8_t colour)
{
    bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x] = colour;
}

TEST(PictureRulesTest, TheBuiltPicturesKeepTheirRules)
{
    for (const PictureRule& rule : PictureRules()) {
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(CheckPicture(rule, BuiltPicture(rule.name)), std::vector<std::string>());
    }
}

TEST(PictureRulesTest, CellsStandAtTheirSourceOrigins)
{
    const PictureRule* clock = FindPictureRule("GMTime");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->cells[1].x, 24); // PM
    EXPECT_EQ(clock->cells[2].y, 20); // pressed
    const PictureRule* lists = FindPictureRule("CommDlg");
    ASSERT_NE(lists, nullptr);
    std::vector<int> origins;
    for (const auto& cell : lists->cells)
        origins.push_back(cell.x);
    EXPECT_EQ(origins, (std::vector<int> { 0, 16, 32, 48, 66, 84, 102, 120 }));
    EXPECT_EQ(FindPictureRule("Page")->cells[1].x, 12);
    EXPECT_EQ(FindPictureRule("Stamp")->background, 214);
    EXPECT_EQ(FindPictureRule("Nothing"), nullptr);
}

TEST(PictureRulesTest, ACellOutsideItsBitmapIsReported)
{
    PictureRule rule = *FindPictureRule("GMTime");
    rule.cells[1].x = 25;
    EXPECT_TRUE(
        Mentions(CheckPicture(rule, BuiltPicture("GMTime")), "cell \"PM released\" does not lie inside the bitmap"));
}

struct Damage {
    const char* name;
    const char* picture;
    std::function<void(IndexedBitmap&)> damage;
    const char* problem;
};

void PrintTo(const Damage& damage, std::ostream* os)
{
    *os << damage.name;
}

class DamagedPictureTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPictureTest, IsReported)
{
    IndexedBitmap bitmap = BuiltPicture(GetParam().picture);
    GetParam().damage(bitmap);
    const auto problems = CheckPicture(*FindPictureRule(GetParam().picture), bitmap);
    EXPECT_TRUE(Mentions(problems, GetParam().problem)) << testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, DamagedPictureTest,
    testing::Values(Damage { "StampBackgroundNotEntry214", "Stamp", [](IndexedBitmap& b) { SetPixel(b, 72, 74, 7); },
                        "corner (72, 74) is not the background entry 214" },
        Damage { "StampTableTooShort", "Stamp", [](IndexedBitmap& b) { b.colours.resize(214); },
            "has 214 colours, fewer than 256" },
        Damage { "PageCornerNotKey", "Page", [](IndexedBitmap& b) { SetPixel(b, 12, 0, 15); },
            "cell \"file selected\": corner (12, 0) is not the background entry 13" },
        Damage { "DriveDrawnTooHigh", "CommDlg", [](IndexedBitmap& b) { SetPixel(b, 70, ListArtRows, 0); },
            "cell \"drive C\" draws above its bottom 15 rows" },
        Damage { "PixelBeyondTheTable", "Page", [](IndexedBitmap& b) { SetPixel(b, 5, 5, 40); },
            "uses entry 40 beyond its colour table" },
        Damage { "ClockTooSmall", "GMTime",
            [](IndexedBitmap& b) {
                b.width = 40;
                b.pixels.resize(40 * 40);
            },
            "GMTime is 40 x 40 pixels instead of 48 x 40" },
        Damage { "PressedLikeReleased", "GMTime",
            [](IndexedBitmap& b) {
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 24; ++x)
                        SetPixel(b, x, y + 20, b.At(x, y));
            },
            "cells \"AM released\" and \"AM pressed\" look the same" },
        Damage { "BlankCell", "CommDlg",
            [](IndexedBitmap& b) {
                for (int y = 0; y < b.height; ++y)
                    for (int x = 120; x < 138; ++x)
                        SetPixel(b, x, y, KeyColour);
            },
            "cell \"other drives\" is blank" }),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}
}
