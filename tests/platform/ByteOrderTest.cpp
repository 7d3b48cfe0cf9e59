/*
 * Checks the helpers that read, append and overwrite integers of fixed byte order in byte vectors
 * and character views, including reads at odd offsets and a write past the end.
 */
#include "base/ByteOrder.h"
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace zarvo::bytes {
namespace {

// Bytes above 0x7F are the ones a signed char would spoil.
const std::vector<uint8_t> Stored { 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0 };

TEST(ByteOrderTest, ReadsLittleAndBigEndianAtAnOffset)
{
    EXPECT_EQ(ReadLe16(Stored, 0), 0x3412);
    // Bytes 5 and 6 are bc and de; the low byte comes first, so the value is 0xdebc.
    EXPECT_EQ(ReadLe16(Stored, 5), 0xdebc);
    EXPECT_EQ(ReadLe32(Stored, 4), 0xf0debc9au);
    EXPECT_EQ(ReadBe16(Stored, 5), 0xbcde);
    EXPECT_EQ(ReadBe32(Stored, 1), 0x3456789au);
    EXPECT_EQ(ReadBe32(Stored, 4), 0x9abcdef0u);
}

TEST(ByteOrderTest, ReadsCharactersAsUnsignedBytes)
{
    const std::string_view text("\xff\xfe\x80\x01", 4);
    EXPECT_EQ(ReadLe16(text, 0), 0xfeff);
    EXPECT_EQ(ReadLe32(text, 0), 0x0180feffu);
    EXPECT_EQ(ReadBe32(text, 0), 0xfffe8001u);
}

TEST(ByteOrderTest, AppendsLittleEndianAndOverwritesBigEndian)
{
    std::vector<uint8_t> out { 0xaa };
    AppendLe16(out, 0xbeef);
    AppendLe32(out, 0x80402010u);
    EXPECT_EQ(out, (std::vector<uint8_t> { 0xaa, 0xef, 0xbe, 0x10, 0x20, 0x40, 0x80 }));
    WriteBe32(out, 2, 0x01020304u);
    EXPECT_EQ(out, (std::vector<uint8_t> { 0xaa, 0xef, 0x01, 0x02, 0x03, 0x04, 0x80 }));
    // Four bytes from offset 4 need indexes 4 to 7, but the seven bytes end at index 6.
    EXPECT_THROW(WriteBe32(out, 4, 0), std::out_of_range);
}

}
}
