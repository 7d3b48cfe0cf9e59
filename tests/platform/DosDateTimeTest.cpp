/*
 * Checks the conversion between host time, in seconds since 1970, and packed DOS date and time
 * words, which hold local time in two-second steps from 1980 to 2107. Reading clamps what lies
 * outside that range, while writing refuses words that name no real local time and leaves the file
 * as it was. Some tests call the conversions directly, others go through files and handles, so
 * both routes have to agree. Results depend on the time zone, so a test with exact moments sets
 * its zone first. The last test covers the exact text form, which shows nanoseconds and the zone's
 * offset.
 */
#include "PlatformTestSupport.h"
#include "platform/dos/DosDateTime.h"
#include "platform/dos/ExactTimeText.h"
#include "tests/support/DosHandles.h"
#include "tests/support/DosWords.h"
#include "tests/support/TempDirectory.h"
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace zarvo {
namespace {

using test::SearchAll;
using test::TempDirectory;
using test::Words;
using test::WordsOf;
using test::ZoneGuard;

void SetHostTime(const std::string& path, time_t moment)
{
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time under test.
    const timespec times[2] = { { 0, UTIME_OMIT }, { moment, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(DosDateTimeReading, TimesOutsideTheRangeReadClamped)
{
    TempDirectory dir;
    dir.MakeFile("old.txt", 1);
    dir.MakeFile("future.txt", 1);
    // Both moments lie months or years outside the DOS range, so they clamp alike in whatever zone
    // the test runs.
    SetHostTime(dir.HostPath("old.txt"), 13046400); // 1970-06-01
    SetHostTime(dir.HostPath("future.txt"), 7258118400); // 2200-01-01
    auto found = SearchAll("*.TXT", 0);
    ASSERT_EQ(found.size(), 2u);
    // old.txt was made first but is found second: the expected order is by name, not by creation.
    EXPECT_STREQ(found[0].name, "FUTURE.TXT");
    // DosDateTime takes the time word first and the date word second.
    EXPECT_EQ((DosDateTime { found[0].time, found[0].date }), Words(2107, 12, 31, 23, 59, 58));
    EXPECT_EQ((DosDateTime { found[1].time, found[1].date }), Words(1980, 1, 1, 0, 0, 0));
    EXPECT_EQ(WordsOf("old.txt"), Words(1980, 1, 1, 0, 0, 0));
    EXPECT_EQ(WordsOf("future.txt"), Words(2107, 12, 31, 23, 59, 58));
}

TEST(DosDateTimeReading, EdgesOfTheRangeAndHalvedSeconds)
{
    ZoneGuard zone("UTC");
    // 315532800 is 1980-01-01 00:00:00 UTC, the first moment DOS words can hold; one second less
    // clamps to the same words. Three seconds more reads as 2, since odd seconds round down.
    EXPECT_EQ(DosDateTimeFromHostTime(315532800), Words(1980, 1, 1, 0, 0, 0));
    EXPECT_EQ(DosDateTimeFromHostTime(315532799), Words(1980, 1, 1, 0, 0, 0));
    EXPECT_EQ(DosDateTimeFromHostTime(315532800 + 3), Words(1980, 1, 1, 0, 0, 2));
    // This is 23:59:59 on the last day, read as 58 by halving. One second later is 2108, which
    // gives the same words by clamping.
    EXPECT_EQ(DosDateTimeFromHostTime(4354819199), Words(2107, 12, 31, 23, 59, 58));
    EXPECT_EQ(DosDateTimeFromHostTime(4354819200), Words(2107, 12, 31, 23, 59, 58));
    EXPECT_EQ(DosDateTimeFromHostTime(-5000000000LL), Words(1980, 1, 1, 0, 0, 0));
}

TEST(DosDateTimeReading, LocalTimeOfTheZone)
{
    {
        ZoneGuard zone("UTC");
        EXPECT_EQ(DosDateTimeFromHostTime(836481600), Words(1996, 7, 4, 12, 0, 0));
    }
    ZoneGuard zone("Europe/Berlin");
    // The same moment as above reads two hours later, because Berlin is on summer time in July.
    EXPECT_EQ(DosDateTimeFromHostTime(836481600), Words(1996, 7, 4, 14, 0, 0));
}

struct ImpossibleCase {
    const char* label;
    DosDateTime words;
};

class ImpossibleWords : public testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleWords, AreRefusedAndChangeNothing)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1, Words(1996, 7, 4, 12, 0, 0));
    // Noted before the refused call, so that the comparison after closing shows the file's time
    // did not move.
    int64_t before = dir.ModifiedSeconds("a.txt");
    auto handle = OpenFile("a.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    EXPECT_EQ(SetFileDateTime(handle.value(), GetParam().words).error(), DosError::InvalidData);
    ASSERT_TRUE(CloseFile(handle.value()).ok());
    EXPECT_EQ(dir.ModifiedSeconds("a.txt"), before);
    // The conversion alone refuses the words too, so the refusal does not depend on a file or
    // handle.
    EXPECT_EQ(HostTimeFromDosDateTime(GetParam().words).error(), DosError::InvalidData);
}

// The packed fields have room for values no calendar or clock has: four bits of month reach 15,
// five of hour 31, six of minute 63. Seconds are stored halved, so 60 becomes unit 30, while 29,
// meaning 58 seconds, is the last valid one. 2100 is no leap year, as it divides by 100 but not by
// 400.
INSTANTIATE_TEST_SUITE_P(Table, ImpossibleWords,
    testing::Values(ImpossibleCase { "February31", Words(2001, 2, 31, 12, 0, 0) },
        ImpossibleCase { "February29In1997", Words(1997, 2, 29, 12, 0, 0) },
        ImpossibleCase { "February29In2100", Words(2100, 2, 29, 12, 0, 0) },
        ImpossibleCase { "April31", Words(2001, 4, 31, 12, 0, 0) },
        ImpossibleCase { "Month0", Words(2001, 0, 10, 12, 0, 0) },
        ImpossibleCase { "Month13", Words(2001, 13, 10, 12, 0, 0) },
        ImpossibleCase { "Day0", DosDateTime { PackDosTime(12, 0, 0), PackDosDate(2001, 5, 0) } },
        ImpossibleCase { "Hour24", Words(2001, 5, 10, 24, 0, 0) },
        ImpossibleCase { "Minute60", Words(2001, 5, 10, 12, 60, 0) },
        ImpossibleCase { "SecondUnits30", Words(2001, 5, 10, 12, 0, 60) }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DosDateTimeWriting, SetsTheLastWrittenTimeExactly)
{
    TempDirectory dir;
    {
        ZoneGuard zone("UTC");
        dir.MakeFile("utc.txt", 1, Words(1996, 7, 4, 12, 0, 0));
        EXPECT_EQ(dir.ModifiedSeconds("utc.txt"), 836481600);
    }
    ZoneGuard zone("Europe/Berlin");
    dir.MakeFile("berlin.txt", 1, Words(1996, 7, 4, 12, 0, 0));
    // Noon in Berlin's summer is 10:00 UTC, so the moment is 7200 seconds less than for utc.txt.
    EXPECT_EQ(dir.ModifiedSeconds("berlin.txt"), 836474400);
    EXPECT_EQ(dir.ModifiedNanoseconds("berlin.txt"), 0);
    // 2000 divides by 400 and so has a February 29. With an even second the words come back
    // unchanged.
    dir.MakeFile("leap.txt", 1, Words(2000, 2, 29, 23, 59, 58));
    EXPECT_EQ(WordsOf("leap.txt"), Words(2000, 2, 29, 23, 59, 58));
}

TEST(DosDateTimeWriting, TakesTheZoneTZNamesNowAndReadingAgrees)
{
    ZoneGuard zone("UTC");
    const DosDateTime words = Words(1996, 7, 4, 12, 0, 0);
    EXPECT_EQ(HostTimeFromDosDateTime(words).value(), 836481600);
    setenv("TZ", "Europe/Berlin", 1); // no tzset: the conversion loads the zone itself
    auto berlin = HostTimeFromDosDateTime(words);
    ASSERT_TRUE(berlin.ok());
    EXPECT_EQ(berlin.value(), 836474400);
    // Reading has to use the new zone as well: with UTC still in use, this moment would read as
    // 10:00 instead of 12:00.
    EXPECT_EQ(DosDateTimeFromHostTime(berlin.value()), words);
}

TEST(DosDateTimeWriting, LeavesTheAccessTimeAlone)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // Here the access time gets a known value and the modification time is left alone. UTIME_OMIT
    // counts in the nanosecond field; the seconds beside it are ignored.
    const timespec times[2] = { { 1000000000, 0 }, { UTIME_OMIT, UTIME_OMIT } };
    ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath("a.txt").c_str(), times, 0), 0);
    auto handle = OpenFile("a.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    ASSERT_TRUE(SetFileDateTime(handle.value(), Words(2010, 1, 2, 3, 4, 6)).ok());
    ASSERT_TRUE(CloseFile(handle.value()).ok());
    struct stat st {};
    ASSERT_EQ(stat(dir.HostPath("a.txt").c_str(), &st), 0);
    // Changing the date must pass over the access time, not fill it with the current time or the
    // new date.
    EXPECT_EQ(st.st_atim.tv_sec, 1000000000);
}

TEST(DosDateTimeWriting, SkippedLocalTimeRefusedRepeatedOneTakesItsFirstOccurrence)
{
    ZoneGuard zone("Europe/Berlin");
    // 2024-03-31: 02:00 CET jumps to 03:00 CEST.
    EXPECT_EQ(HostTimeFromDosDateTime(Words(2024, 3, 31, 2, 30, 0)).error(), DosError::InvalidData);
    // The first moment after the gap is valid: 03:00 at two hours ahead is 01:00 UTC.
    EXPECT_EQ(HostTimeFromDosDateTime(Words(2024, 3, 31, 3, 0, 0)).value(), 1711846800);
    // 2024-10-27: 03:00 CEST goes back to 02:00 CET; 02:30 happens at 00:30 and at 01:30 UTC.
    auto repeated = HostTimeFromDosDateTime(Words(2024, 10, 27, 2, 30, 0));
    ASSERT_TRUE(repeated.ok());
    // This is 00:30 UTC, the summer time reading. The second occurrence would be 3600 seconds
    // later, 1729992600.
    EXPECT_EQ(repeated.value(), 1729989000);

    TempDirectory dir;
    dir.MakeFile("a.txt", 1, Words(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(dir.ModifiedSeconds("a.txt"), 1729989000);
    auto handle = OpenFile("a.txt", OpenAccess::Read);
    ASSERT_TRUE(handle.ok());
    // The file already has a valid time, so the check after closing shows that a skipped local
    // time leaves it in place.
    EXPECT_EQ(SetFileDateTime(handle.value(), Words(2024, 3, 31, 2, 30, 0)).error(), DosError::InvalidData);
    ASSERT_TRUE(CloseFile(handle.value()).ok());
    EXPECT_EQ(dir.ModifiedSeconds("a.txt"), 1729989000);
}

// Local times around the changes of zones that do not move by whole hours, or at midnight, or
// skip a whole day, or count leap seconds. No moment: the local time never happens there.
struct ZoneCase {
    const char* label;
    const char* zone;
    DosDateTime words;
    std::optional<time_t> moment;
};

class LocalTimesOfZones : public testing::TestWithParam<ZoneCase> {};

TEST_P(LocalTimesOfZones, BecomeTheirFirstMomentOrAreRefused)
{
    const ZoneCase& c = GetParam();
    // The expected moments hold only under this zone's own rules, so a machine without the zone's
    // data skips the case instead of failing it.
    if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + c.zone))
        GTEST_SKIP() << "no zone " << c.zone;
    ZoneGuard zone(c.zone);
    auto moment = HostTimeFromDosDateTime(c.words);
    // A refused case ends here, before the code below takes a value that does not exist.
    if (!c.moment) {
        EXPECT_EQ(moment.error(), DosError::InvalidData);
        return;
    }
    ASSERT_TRUE(moment.ok());
    EXPECT_EQ(moment.value(), *c.moment);
    // Reading back gives the same words for either occurrence of a repeated time, so only the
    // comparison above proves that the first was chosen.
    EXPECT_EQ(DosDateTimeFromHostTime(moment.value()), c.words);
}

// Lord Howe's 01:45 first happens at 11 hours ahead, 14:45 UTC the day before, and again 1800
// seconds later at 10:30 ahead. Apia's two valid moments are 120 seconds apart, though their dates
// differ by two days. Under right/UTC the moments are the usual counts plus leap seconds:
// 1483228798 + 26 before the last one and 1483228800 + 27 after it. They are three seconds apart,
// as 23:59:59 and 23:59:60 lie between.
INSTANTIATE_TEST_SUITE_P(Table, LocalTimesOfZones,
    testing::Values(
        // The clocks go back half an hour: 01:30 to 01:59 happen twice.
        ZoneCase { "LordHoweRepeatedHalfHour", "Australia/Lord_Howe", Words(2024, 4, 7, 1, 45, 0), 1712414700 },
        ZoneCase { "LordHoweBeforeTheRepeat", "Australia/Lord_Howe", Words(2024, 4, 7, 1, 29, 58), 1712413798 },
        ZoneCase { "LordHoweSkippedHalfHour", "Australia/Lord_Howe", Words(2024, 10, 6, 2, 14, 0), std::nullopt },
        ZoneCase { "KathmanduSkippedQuarterHour", "Asia/Kathmandu", Words(1986, 1, 1, 0, 10, 0), std::nullopt },
        ZoneCase { "SaoPauloSkippedMidnightHour", "America/Sao_Paulo", Words(2018, 11, 4, 0, 30, 0), std::nullopt },
        ZoneCase { "SaoPauloAfterTheSkip", "America/Sao_Paulo", Words(2018, 11, 4, 1, 0, 0), 1541300400 },
        ZoneCase { "SaoPauloRepeatedHour", "America/Sao_Paulo", Words(2019, 2, 16, 23, 30, 0), 1550367000 },
        ZoneCase { "NewYorkRepeatedHour", "America/New_York", Words(2024, 11, 3, 1, 30, 0), 1730611800 },
        // Samoa went over the date line: 2011-12-30 never happened there.
        ZoneCase { "ApiaLastMomentBefore", "Pacific/Apia", Words(2011, 12, 29, 23, 58, 0), 1325239080 },
        ZoneCase { "ApiaSkippedDay", "Pacific/Apia", Words(2011, 12, 30, 12, 0, 0), std::nullopt },
        ZoneCase { "ApiaFirstMomentAfter", "Pacific/Apia", Words(2011, 12, 31, 0, 0, 0), 1325239200 },
        ZoneCase { "KolkataHalfHourOffset", "Asia/Kolkata", Words(1996, 7, 4, 12, 0, 0), 836461800 },
        // Host time that counts leap seconds: 27 of them by 2017.
        ZoneCase { "LeapSecondsBeforeTheLast", "right/UTC", Words(2016, 12, 31, 23, 59, 58), 1483228824 },
        ZoneCase { "LeapSecondsAfterTheLast", "right/UTC", Words(2017, 1, 1, 0, 0, 0), 1483228827 }),
    [](const auto& info) { return std::string(info.param.label); });

// Each zone's own offset at the moment, so that the hour the clocks go back reads twice apart.
TEST(ExactTimeText, LocalTimeWithItsOffsetToTheNanosecond)
{
    struct Case {
        const char* zone;
        timespec moment;
        const char* text;
    };
    // The two October moments are an hour apart and differ in text only by +02:00 and +01:00.
    // Their 5 nanoseconds show the padding to nine digits, and St. John's shows a negative offset
    // with a half hour.
    for (const Case& c : {
             Case { "UTC", { 0, 0 }, "1970-01-01 00:00:00.000000000 +00:00" },
             Case { "Europe/Berlin", { 1710494100, 123456789 }, "2024-03-15 10:15:00.123456789 +01:00" },
             Case { "Europe/Berlin", { 1729987200, 5 }, "2024-10-27 02:00:00.000000005 +02:00" },
             Case { "Europe/Berlin", { 1729990800, 5 }, "2024-10-27 02:00:00.000000005 +01:00" },
             Case { "America/St_Johns", { 1710494100, 0 }, "2024-03-15 06:45:00.000000000 -02:30" },
         }) {
        // Made anew for each case, so the zone is in place before the text is formed.
        ZoneGuard zone(c.zone);
        EXPECT_EQ(ExactLocalTimeText(c.moment), c.text) << c.zone;
    }
}

}
}
