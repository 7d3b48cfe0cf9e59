// The date texts the reader hands over, where exiftool's pictures do not reach: forms it never
// writes, and texts that name no moment.
#include "stamping/PictureDateText.h"
#include "tests/support/ZoneGuard.h"
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

using namespace zarvo;

namespace {

// When read is false the last two fields are not compared, so such rows leave them at 0.
struct TextCase {
    const char* name;
    int32_t source;
    const char* date;
    const char* subSeconds;
    const char* offset;
    bool read;
    time_t seconds; // when read, in UTC
    long nanoseconds;
};

// 2024-03-15 10:15:00 UTC
constexpr time_t Moment = 1710497700;

// Digits of a fraction count from the decimal point: "5  " is half a second, 500000000 ns, and
// "1234567891" loses its tenth digit to give 123456789. A date alone stands for noon, 105 minutes
// after Moment, and 11:15 at +01:00 is 10:15 UTC, Moment itself.
constexpr TextCase TextCases[] = {
    { "XmpDateAloneIsNoon", ZARVO_PICTURE_XMP_CREATE, "2024-03-15", "", "", true, Moment + 105 * 60, 0 },
    { "XmpWithoutSeconds", ZARVO_PICTURE_XMP_CREATE, "2024-03-15T11:15+01:00", "", "", true, Moment, 0 },
    { "ExifFieldsPaddedWithBlanks", ZARVO_PICTURE_ORIGINAL, "2024:03:15 10:15:00 ", "5  ", "+00:00 ", true, Moment,
        500000000 },
    { "FractionPastNanoseconds", ZARVO_PICTURE_ORIGINAL, "2024:03:15 10:15:00", "1234567891", "", true, Moment,
        123456789 },
    { "OffsetNotReadIsLocalTime", ZARVO_PICTURE_ORIGINAL, "2024:03:15 10:15:00", "", "  :  ", true, Moment, 0 },
    { "FractionWithoutSeconds", ZARVO_PICTURE_XMP_CREATE, "2024-03-15T10:18.00", "", "", false, 0, 0 },
    { "NoSuchDay", ZARVO_PICTURE_ORIGINAL, "2023:02:29 10:15:00", "", "", false, 0, 0 },
    { "HourPastTheDay", ZARVO_PICTURE_ORIGINAL, "2024:03:15 24:00:00", "", "", false, 0, 0 },
    { "TextAfterTheTime", ZARVO_PICTURE_ORIGINAL, "2024:03:15 10:15:00 am", "", "", false, 0, 0 },
};

// GoogleTest finds this through the argument's namespace and names the failing case instead of
// dumping the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class PictureDateTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PictureDateTextTest, ReadsAsTheTextSays)
{
    // Texts without an offset are read as local time. With the zone held at UTC they give Moment
    // on a machine in any zone.
    const test::ZoneGuard zone("UTC");
    const TextCase& c = GetParam();
    ZarvoPictureRecord record {};
    record.outcome = ZARVO_PICTURE_DATED;
    record.source = c.source;
    std::strcpy(record.date, c.date);
    std::strcpy(record.subSeconds, c.subSeconds);
    std::strcpy(record.offset, c.offset);
    const auto date = PictureDateFromRecord(record);
    ASSERT_EQ(date.ok(), c.read);
    if (!c.read) {
        // Each text that cannot be read must count as damaged: the record does hold a date text,
        // so NoDate would be the wrong answer.
        EXPECT_EQ(date.error(), PictureDateFault::Damaged);
        return;
    }
    EXPECT_EQ(date.value().moment.tv_sec, c.seconds);
    EXPECT_EQ(date.value().moment.tv_nsec, c.nanoseconds);
}

INSTANTIATE_TEST_SUITE_P(Texts, PictureDateTextTest, ::testing::ValuesIn(TextCases),
    [](const auto& info) { return std::string(info.param.name); });

}
