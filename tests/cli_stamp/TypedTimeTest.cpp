// The time and date as typed on the command line: a 24-hour time unless --am or --pm says it is a
// 12-hour one, and a refused field named as it was typed.
#include "platform/dos/DosDateTime.h"
#include "tests/support/DosHandles.h"
#include "tests/support/DosWords.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

const DosDateTime Old = Words(1990, 1, 2, 3, 4, 6);

class TypedTimeTest : public ::testing::Test {
protected:
    TempDirectory dir;

    void SetUp() override { dir.MakeFile("a.txt", 10, Old); }

    ProgramRun Stamp(const std::string& date, const std::vector<std::string>& time) const
    {
        std::vector<std::string> args { "stamp", "--date", date, "--time" };
        args.insert(args.end(), time.begin(), time.end());
        args.push_back("a.txt");
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }

    DosDateTime Stamped() const { return WordsOf("a.txt"); }
};

struct Stamped {
    const char* name;
    std::vector<std::string> time; // --time's value and --am or --pm
    DosDateTime words;
};

void PrintTo(const Stamped& value, std::ostream* os)
{
    *os << value.name;
}

class TimeStampedTest : public TypedTimeTest, public testing::WithParamInterface<Stamped> {};

TEST_P(TimeStampedTest, GivesTheTimeOfDayMeant)
{
    ProgramRun run = Stamp("3-15-1996", GetParam().time);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Stamped(), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Times, TimeStampedTest,
    testing::Values(Stamped { "LateEvening", { "23:45:30" }, Words(1996, 3, 15, 23, 45, 30) },
        Stamped { "Midnight", { "0:00:00" }, Words(1996, 3, 15, 0, 0, 0) },
        Stamped { "Noon", { "12:00:00" }, Words(1996, 3, 15, 12, 0, 0) },
        Stamped { "OneAfterNoon", { "13:05:02" }, Words(1996, 3, 15, 13, 5, 2) },
        Stamped { "LeadingZero", { "07:10:00" }, Words(1996, 3, 15, 7, 10, 0) },
        Stamped { "TwelveHourPm", { "11:59:58", "--pm" }, Words(1996, 3, 15, 23, 59, 58) },
        Stamped { "TwelveAm", { "12:00:00", "--am" }, Words(1996, 3, 15, 0, 0, 0) },
        Stamped { "TwelvePm", { "12:30:00", "--pm" }, Words(1996, 3, 15, 12, 30, 0) }),
    [](const testing::TestParamInfo<Stamped>& info) { return info.param.name; });

// ISO 8601's date beside the month-first one, its time as H:M:S takes it.
TEST_F(TypedTimeTest, IsoDateGivesTheSameDay)
{
    ProgramRun run = Stamp("1996-03-15", { "10:15:00" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Stamped(), Words(1996, 3, 15, 10, 15, 0));
}

struct Refused {
    const char* name;
    std::string date;
    std::vector<std::string> time;
    int status;
    const char* line; // the one line on standard error
};

void PrintTo(const Refused& value, std::ostream* os)
{
    *os << value.name;
}

class TimeRefusedTest : public TypedTimeTest, public testing::WithParamInterface<Refused> {};

TEST_P(TimeRefusedTest, NamesWhatWasTypedAndStampsNothing)
{
    ProgramRun run = Stamp(GetParam().date, GetParam().time);

    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err, std::string(GetParam().line) + "\n");
    EXPECT_EQ(Stamped(), Old);
}

INSTANTIATE_TEST_SUITE_P(Times, TimeRefusedTest,
    testing::Values(Refused { "HourAbove23", "3-15-1996", { "24:00:00" }, 1,
                        "zarvo: The hour 24 is not valid: enter an hour from 0 to 23." },
        Refused { "HourTooLongFor24Hours", "3-15-1996", { "99999999999:00:00" }, 1,
            "zarvo: The hour 99999999999 is not valid: enter an hour from 0 to 23." },
        Refused { "HourNoNumber", "3-15-1996", { "x:00:00" }, 1,
            "zarvo: The hour x is not valid: enter an hour from 0 to 23." },
        Refused { "MinuteNoNumber", "3-15-1996", { "1:x:3" }, 1,
            "zarvo: The minute x is not valid: enter a minute from 0 to 59." },
        Refused { "MinuteAbove59", "3-15-1996", { "1:60:3" }, 1,
            "zarvo: The minute 60 is not valid: enter a minute from 0 to 59." },
        Refused { "MinuteTooLongForTheField", "3-15-1996", { "1:99999:3" }, 1,
            "zarvo: The minute 99999 is not valid: enter a minute from 0 to 59." },
        Refused { "SecondWithATail", "3-15-1996", { "1:2:3x" }, 1,
            "zarvo: The second 3x is not valid: enter a second from 0 to 59." },
        Refused { "SecondWithABlank", "3-15-1996", { "1:2: 3" }, 1,
            "zarvo: The second  3 is not valid: enter a second from 0 to 59." },
        Refused { "SecondAbove59", "3-15-1996", { "1:2:60" }, 1,
            "zarvo: The second 60 is not valid: enter a second from 0 to 59." },
        Refused { "TwelveHourNoNumber", "3-15-1996", { "1x:00:00", "--pm" }, 1,
            "zarvo: The hour 1x is not valid: enter an hour from 1 to 12, then AM or PM." },
        Refused { "MinuteMissing", "3-15-1996", { "1::3" }, 2,
            "zarvo stamp: --time takes H:M:S, not '1::3' (try zarvo stamp --help)" },
        Refused { "SecondMissing", "3-15-1996", { "1:2:" }, 2,
            "zarvo stamp: --time takes H:M:S, not '1:2:' (try zarvo stamp --help)" },
        Refused { "TwelveHourAbove12", "3-15-1996", { "13:00:00", "--pm" }, 1,
            "zarvo: The hour 13 is not valid: enter an hour from 1 to 12, then AM or PM." },
        Refused { "TwelveHourZero", "3-15-1996", { "0:00:00", "--am" }, 1,
            "zarvo: The hour 0 is not valid: enter an hour from 1 to 12, then AM or PM." },
        Refused { "YearTooLongForTheField", "1-1-99999999999", { "1:00:00" }, 1,
            "zarvo: The year 99999999999 is not valid: enter a year from 1980 to 2099." },
        Refused { "YearJustTooLong", "1-1-32768", { "1:00:00" }, 1,
            "zarvo: The year 32768 is not valid: enter a year from 1980 to 2099." },
        Refused { "MonthTooLong", "99999-1-1996", { "1:00:00" }, 1,
            "zarvo: The month 99999 is not valid: enter a month from 1 to 12." },
        Refused { "YearThatFitsButIsOutOfRange", "1-1-3000", { "1:00:00" }, 1,
            "zarvo: The year 3000 is not valid: enter a year from 1980 to 2099." },
        Refused { "IsoMonthAbove12", "1996-13-15", { "10:15:00" }, 1,
            "zarvo: The month 13 is not valid: enter a month from 1 to 12." },
        Refused { "IsoDayPastTheMonth", "1996-02-30", { "10:15:00" }, 1,
            "zarvo: The day 30 is not valid: this month has no such day." },
        Refused { "IsoYearBefore1980", "1979-03-15", { "10:15:00" }, 1,
            "zarvo: The year 1979 is not valid: enter a year from 1980 to 2099." },
        Refused { "IsoDateCut", "1996-3-15", { "10:15:00" }, 1,
            "zarvo: The month 1996 is not valid: enter a month from 1 to 12." }),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

}
}
