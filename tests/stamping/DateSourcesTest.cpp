#include "platform/dos/DirectorySnapshot.h"
#include "stamping/DateSources.h"
#include "stamping/NameDate.h"
#include "stamping/StampPlan.h"
#include "stamping/TimeOffset.h"
#include "tests/support/ZoneGuard.h"
#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::test {
namespace {

struct OffsetCase {
    const char* name;
    const char* text;
    std::optional<TimeOffset> offset;
};

const OffsetCase OffsetCases[] = {
    { "hour", "+1h", TimeOffset { 3600, 0 } },
    { "clock_back", "-0:30:00", TimeOffset { -1800, 0 } },
    { "days_and_hours", "+2d3h", TimeOffset { 2 * 86400 + 3 * 3600, 0 } },
    { "unsigned_seconds", "90s", TimeOffset { 90, 0 } },
    { "hours_minutes", "1h30m", TimeOffset { 5400, 0 } },
    { "fraction_forward", "+1.5s", TimeOffset { 1, 500'000'000 } },
    { "fraction_back", "-0.25s", TimeOffset { -1, 750'000'000 } },
    { "clock_with_nanoseconds", "-0:00:01.000000001", TimeOffset { -2, 999'999'999 } },
    { "clock_without_seconds", "+1:30", TimeOffset { 5400, 0 } },
    { "units_out_of_order", "3h2d", std::nullopt },
    { "unit_twice", "1h1h", std::nullopt },
    { "no_unit", "90", std::nullopt },
    { "unknown_unit", "1y", std::nullopt },
    { "fraction_of_an_hour", "1.5h", std::nullopt },
    { "finer_than_a_nanosecond", "0.0000000001s", std::nullopt },
    { "minute_of_sixty", "0:60:00", std::nullopt },
    { "sign_alone", "+", std::nullopt },
    { "two_signs", "+-1h", std::nullopt },
    { "past_the_seconds", "200000000000000d", std::nullopt },
};

class OffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetTest, ReadsAsElapsedTime)
{
    EXPECT_EQ(ParseTimeOffset(GetParam().text), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, OffsetTest, ::testing::ValuesIn(OffsetCases), [](const auto& info) { return std::string(info.param.name); });

bool Same(timespec a, timespec b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

TEST(ShiftedTest, CarriesNanosecondsAndRefusesWhatTimeCannotHold)
{
    const auto forward = Shifted({ 100, 900'000'000 }, { 0, 200'000'000 });
    ASSERT_TRUE(forward);
    EXPECT_TRUE(Same(*forward, { 101, 100'000'000 }));
    const auto back = Shifted({ 100, 100'000'000 }, *ParseTimeOffset("-0.25s"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(Same(*back, { 99, 850'000'000 }));
    EXPECT_FALSE(Shifted({ LLONG_MAX, 900'000'000 }, { 0, 200'000'000 }));
    EXPECT_FALSE(Shifted({ LLONG_MIN + 10, 0 }, { -11, 0 }));
}

StampCandidate Candidate(size_t order, std::string name, FileTimes old, const SnapshotEntry* entry)
{
    return StampCandidate { order, name, name, entry, old };
}

// A time out of range refuses only the file whose time it is, and only a time the run sets.
TEST(ShiftSourceTest, RefusesOnlyAFileWhoseSetTimeLeavesTheRange)
{
    const SnapshotEntry entry;
    std::vector<StampCandidate> candidates {
        Candidate(0, "near.txt", { { 1000, 5 }, { 2000, 7 } }, &entry),
        Candidate(1, "far.txt", { { LLONG_MAX - 10, 0 }, { 2000, 7 } }, &entry),
    };
    ShiftSource shift(*ParseTimeOffset("+1h"));
    const StampPlan modified = PlanStamp(candidates, shift, StampedTimes::Modified);
    ASSERT_EQ(modified.files.size(), 2u);
    ASSERT_FALSE(modified.files[0].Skipped());
    EXPECT_TRUE(Same(modified.files[0].planned.value().modified, { 4600, 5 }));
    EXPECT_TRUE(Same(modified.files[0].planned.value().accessed, { 2000, 7 })); // not set: as it was
    ASSERT_TRUE(modified.files[1].Skipped());
    EXPECT_EQ(modified.files[1].planned.error().message, msg::NewTimeOutOfRange);
    EXPECT_EQ(modified.files[1].planned.error().argument, "far.txt");

    const StampPlan accessed = PlanStamp(candidates, shift, StampedTimes::Accessed);
    ASSERT_FALSE(accessed.files[1].Skipped());
    EXPECT_TRUE(Same(accessed.files[1].planned.value().accessed, { 5600, 7 }));
}

TEST(StampPlanTest, AFileNoLongerReadIsSkippedAsAFailedStamp)
{
    FixedMomentSource fixed({ 5, 0 });
    const StampPlan plan = PlanStamp({ Candidate(0, "gone.txt", {}, nullptr) }, fixed, StampedTimes::Both);
    ASSERT_TRUE(plan.files[0].Skipped());
    EXPECT_EQ(plan.files[0].planned.error().message, msg::CannotStamp);
    EXPECT_EQ(plan.files[0].planned.error().argument, "gone.txt");
}

// A time the run does not set is planned as the file has it, so that a preview shows no change.
TEST(StampPlanTest, ATimeNotSetKeepsItsOldValue)
{
    const SnapshotEntry entry;
    FixedMomentSource fixed({ 5, 0 });
    const FileTimes old { { 1000, 1 }, { 2000, 2 } };
    const StampPlan accessed = PlanStamp({ Candidate(0, "a", old, &entry) }, fixed, StampedTimes::Accessed);
    EXPECT_TRUE(Same(accessed.files[0].planned.value().modified, old.modified));
    EXPECT_TRUE(Same(accessed.files[0].planned.value().accessed, { 5, 0 }));
    const StampPlan modified = PlanStamp({ Candidate(0, "a", old, &entry) }, fixed, StampedTimes::Modified);
    EXPECT_TRUE(Same(modified.files[0].planned.value().modified, { 5, 0 }));
    EXPECT_TRUE(Same(modified.files[0].planned.value().accessed, old.accessed));
}

TEST(SequenceSourceTest, StepsInListOrderAndRefusesAStepOutOfRange)
{
    const SnapshotEntry entry;
    SequenceSource sequence({ 1000, 0 }, *ParseTimeOffset("+0.5s"));
    std::vector<StampCandidate> candidates;
    for (size_t i = 0; i < 3; ++i)
        candidates.push_back(Candidate(i, "f" + std::to_string(i), {}, &entry));
    const StampPlan plan = PlanStamp(candidates, sequence, StampedTimes::Modified);
    const timespec expected[] = { { 1000, 0 }, { 1000, 500'000'000 }, { 1001, 0 } };
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Same(plan.files[i].planned.value().modified, expected[i])) << i;

    SequenceSource far({ LLONG_MAX - 1, 0 }, { 1, 0 });
    const StampPlan beyond = PlanStamp(candidates, far, StampedTimes::Modified);
    EXPECT_FALSE(beyond.files[1].Skipped());
    ASSERT_TRUE(beyond.files[2].Skipped());
    EXPECT_EQ(beyond.files[2].planned.error().message, msg::NewTimeOutOfRange);
}

struct NameCase {
    const char* name;
    const char* fileName;
    const char* pattern; // nullptr: the common forms
    std::optional<CivilTime> local;
    long nanoseconds { 0 };
};

const NameCase NameCases[] = {
    { "camera", "IMG_20240315_101500.jpg", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "video", "VID_20240315_101501.mp4", nullptr, CivilTime { 2024, 3, 15, 10, 15, 1 } },
    { "pixel_milliseconds", "PXL_20240315_101500123.jpg", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 }, 123'000'000 },
    { "bare", "20240315_101500.png", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "dotted_time", "2024-03-15 10.15.00.jpg", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "dashed_time", "2024-03-15_10-15-00.mov", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "screenshot", "Screenshot 2024-03-15 at 10.15.00.png", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "messenger_date_only_noon", "IMG-20240315-WA0001.jpg", nullptr, CivilTime { 2024, 3, 15, 12, 0, 0 } },
    { "lower_case_prefix", "img_20240315_101500.jpg", nullptr, CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "no_date", "holiday.jpg", nullptr, std::nullopt },
    { "no_real_month", "IMG_20241315_101500.jpg", nullptr, std::nullopt },
    { "number_not_taken_in_part", "120240315_101500.jpg", nullptr, std::nullopt },
    { "pattern", "scan-15.03.2024-1015.tif", "scan-%d.%m.%Y-%H%M", CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "pattern_date_only_noon", "report 2024_03_15 final.pdf", "%Y_%m_%d", CivilTime { 2024, 3, 15, 12, 0, 0 } },
    { "pattern_literal_case", "SCAN-15.03.2024-1015.tif", "scan-%d.%m.%Y-%H%M", CivilTime { 2024, 3, 15, 10, 15, 0 } },
    { "pattern_not_matching", "IMG_20240315_101500.jpg", "%d.%m.%Y", std::nullopt },
    { "pattern_percent", "50%_20240315.txt", "%%_%Y%m%d", CivilTime { 2024, 3, 15, 12, 0, 0 } },
};

class NameDateTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameDateTest, FindsTheDateAsLocalTime)
{
    const NameCase& c = GetParam();
    ZoneGuard zone("UTC");
    std::optional<NameDateSource> source;
    if (c.pattern) {
        auto pattern = NamePattern::Parse(c.pattern);
        ASSERT_TRUE(pattern.ok()) << pattern.error();
        source.emplace(pattern.value());
    } else {
        source.emplace();
    }
    const auto moment = source->MomentFor(Candidate(0, c.fileName, {}, nullptr));
    if (!c.local) {
        ASSERT_FALSE(moment.ok());
        EXPECT_EQ(moment.error().message, msg::NameHoldsNoDate);
        EXPECT_EQ(moment.error().argument, c.fileName);
        return;
    }
    ASSERT_TRUE(moment.ok());
    const auto expected = LocalMomentOf(*c.local);
    ASSERT_TRUE(expected.ok());
    EXPECT_TRUE(Same(moment.value(), { expected.value(), c.nanoseconds }))
        << moment.value().tv_sec << "." << moment.value().tv_nsec;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameDateTest, ::testing::ValuesIn(NameCases), [](const auto& info) { return std::string(info.param.name); });

TEST(NameDateTest, ATimeTheClocksSkipIsRefusedForThatFile)
{
    ZoneGuard zone("Europe/Berlin");
    NameDateSource source;
    const auto skipped = source.MomentFor(Candidate(0, "IMG_20240331_023000.jpg", {}, nullptr));
    ASSERT_FALSE(skipped.ok());
    EXPECT_EQ(skipped.error().message, msg::NameTimeSkipped);
    EXPECT_TRUE(source.MomentFor(Candidate(0, "IMG_20240331_033000.jpg", {}, nullptr)).ok());
}

TEST(NamePatternTest, RefusesWhatIsNoPattern)
{
    for (const char* bad : { "%Y%m", "%Y%m%d%Y", "%Y%m%d%q", "%Y%m%d%" })
        EXPECT_FALSE(NamePattern::Parse(bad).ok()) << bad;
}

}
}
