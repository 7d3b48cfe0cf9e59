#include "resources/Bmp.h"
#include "resources/ModuleSeal.h"
#include <gtest/gtest.h>

namespace zarvo::resources {
namespace {

IndexedBitmap SmallBitmap()
{
    // 5 wide, so every row is padded to 8 bytes.
    IndexedBitmap bitmap { 5, 3, { { 0, 0, 0 }, { 255, 0, 255 }, { 1, 2, 3 } }, {} };
    for (int i = 0; i < 15; ++i)
        bitmap.pixels.push_back(static_cast<uint8_t>(i % 3));
    return bitmap;
}

TEST(BmpTest, EncodesAnEightBitBottomUpBitmapThatDecodesAsItWas)
{
    const auto bytes = EncodeBmp(SmallBitmap());
    EXPECT_EQ(bytes.size(), 14u + 40u + 3u * 4u + 3u * 8u);
    EXPECT_EQ(bytes[28], 8); // bits per pixel
    EXPECT_EQ(bytes[22], 3); // positive height: bottom-up
    EXPECT_EQ(bytes[46], 3); // colours used
    EXPECT_EQ(bytes[54 + 4 + 2], 255); // entry 1 written blue, green, red
    const auto decoded = DecodeBmp(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value().colours, SmallBitmap().colours);
    EXPECT_EQ(decoded.value().pixels, SmallBitmap().pixels);
}

struct BadBmp {
    const char* name;
    size_t offset;
    uint8_t value;
    const char* problem;
};

void PrintTo(const BadBmp& value, std::ostream* os)
{
    *os << value.name;
}

class BadBmpTest : public testing::TestWithParam<BadBmp> {};

TEST_P(BadBmpTest, IsRefused)
{
    auto bytes = EncodeBmp(SmallBitmap());
    bytes[GetParam().offset] = GetParam().value;
    const auto decoded = DecodeBmp(bytes);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Formats, BadBmpTest,
    testing::Values(BadBmp { "NotBmp", 0, 'X', "not a BMP file" },
        BadBmp { "TwentyFourBits", 28, 24, "not 8 bits per pixel in one plane" },
        BadBmp { "Compressed", 30, 1, "compressed (not BI_RGB)" },
        BadBmp { "CoreHeader", 14, 12, "the header is not a BITMAPINFOHEADER" },
        BadBmp { "TopDown", 25, 0xff, "the size is not that of a bottom-up bitmap" },
        BadBmp { "TableOverTheBits", 46, 200, "the colour table or the bits lie outside the file" }),
    [](const testing::TestParamInfo<BadBmp>& info) { return info.param.name; });

TEST(BmpTest, ACutFileIsRefused)
{
    auto bytes = EncodeBmp(SmallBitmap());
    bytes.pop_back();
    EXPECT_EQ(DecodeBmp(bytes).error(), "the file size field does not match the file");
}

std::vector<uint8_t> Data()
{
    return { 'q', 'r', 'e', 's', 0, 0, 0, 3, 1, 2, 3, 4, 5 };
}

TEST(ModuleSealTest, ASealedModuleGivesBackItsData)
{
    const auto sealed = SealModule(Data());
    EXPECT_EQ(sealed.size(), Data().size() + SealSize);
    const auto check = CheckSeal(sealed);
    ASSERT_TRUE(check.ok()) << check.error();
    EXPECT_EQ(check.value(), Data().size());
    EXPECT_EQ(Crc32(std::vector<uint8_t> { '1', '2', '3', '4', '5', '6', '7', '8', '9' }), 0xcbf43926u);
}

TEST(ModuleSealTest, ADamagedCutOrExtendedModuleIsRefused)
{
    const auto sealed = SealModule(Data());
    auto damaged = sealed;
    damaged[9] ^= 0x01;
    EXPECT_EQ(CheckSeal(damaged).error(), "its checksum does not match its seal (damaged)");
    auto cut = sealed;
    cut.pop_back();
    EXPECT_NE(CheckSeal(cut).error().find("no Zarvo seal"), std::string::npos);
    auto extended = sealed;
    extended.insert(extended.begin(), 0);
    EXPECT_EQ(CheckSeal(extended).error(), "its length does not match its seal (cut short or extended)");
    EXPECT_FALSE(CheckSeal(std::vector<uint8_t>()).ok());
}

}
}
