// The stamp time's date and time words. The input picks a time zone, the six fields as typed
// and the AM/PM flag, then a pair of raw words. Fields the check accepts pack into words that
// hold exactly those values (the seconds halved). In every zone, across daylight-saving
// changes, words the host accepts name the first moment that reads back as them, and words it
// refuses name a calendar moment no local time reads as, or none at all. The list shows any
// words as the date format gives them.
#include "FuzzSupport.h"
#include "catalogue/Formatting.h"
#include "messages/Messages.h"
#include "stamping/StampFields.h"
#include "stamping/StampRun.h"
#include "stamping/TwelveHour.h"
#include "tests/support/Fakes.h"
#include <cstdlib>
#include <ctime>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>

using namespace zarvo;

namespace {

// UTC, two zones with daylight saving either side of the equator, one that moves by half an
// hour, and one that skipped a whole day.
constexpr const char* Zones[] = { "UTC", "Europe/Berlin", "America/Sao_Paulo", "Australia/Lord_Howe", "Pacific/Apia" };

void UseZone(const char* zone)
{
    static const char* current = nullptr;
    if (current == zone)
        return;
    setenv("TZ", zone, 1);
    tzset();
    current = zone;
}

// The words as a moment read in UTC; nullopt for words that name no calendar moment at all.
std::optional<time_t> AsUtc(DosDateTime words)
{
    tm fields {};
    fields.tm_year = 80 + (words.date >> 9);
    fields.tm_mon = (words.date >> 5 & 0x0F) - 1;
    fields.tm_mday = words.date & 0x1F;
    fields.tm_hour = words.time >> 11;
    fields.tm_min = words.time >> 5 & 0x3F;
    fields.tm_sec = (words.time & 0x1F) * 2;
    if (fields.tm_mon < 0 || fields.tm_mon > 11 || fields.tm_mday < 1 || fields.tm_mday > 31 || fields.tm_hour > 23
        || fields.tm_min > 59 || fields.tm_sec > 58)
        return std::nullopt;
    const int month = fields.tm_mon;
    const time_t moment = timegm(&fields);
    return fields.tm_mon == month ? std::optional(moment) : std::nullopt; // 31 April moves on
}

// Every offset from UTC a zone has used, in steps of a quarter of an hour.
bool SomeMomentReadsAs(DosDateTime words, time_t utc)
{
    for (int quarters = -14 * 4; quarters <= 14 * 4; ++quarters)
        if (DosDateTimeFromHostTime(utc - quarters * 900) == words)
            return true;
    return false;
}

// Accepted words are the first moment that reads as them; refused ones have none.
void CheckWordsReadBack(DosDateTime words, bool mustExistInUtc)
{
    const auto utc = AsUtc(words);
    const auto moment = HostTimeFromDosDateTime(words);
    if (!moment.ok()) {
        FUZZ_REQUIRE(!mustExistInUtc);
        FUZZ_REQUIRE(!utc || !SomeMomentReadsAs(words, *utc));
        return;
    }
    FUZZ_REQUIRE(utc.has_value());
    FUZZ_REQUIRE(DosDateTimeFromHostTime(moment.value()) == words);
    // Every moment before 1980 reads as its first second.
    if (words == DosDateTime { 0, PackDosDate(1980, 1, 1) })
        return;
    for (int halfHours = 1; halfHours <= 6; ++halfHours)
        FUZZ_REQUIRE(!(DosDateTimeFromHostTime(moment.value() - halfHours * 1800) == words));
}

void CheckFields(FuzzedDataProvider& input, bool utc)
{
    test::FakeStampControls controls;
    for (auto field : { StampField::Month, StampField::Day, StampField::Year, StampField::Hour, StampField::Minute,
             StampField::Second })
        controls.SetFieldText(field, input.ConsumeRandomLengthString(6));
    StampTime stamp;
    stamp.StampPM = input.ConsumeIntegral<int16_t>();
    ReadStampFields(stamp, controls);
    const StampTime read = stamp;
    test::FakeStrings strings;
    test::FakeMessageBoxes boxes;
    Messages messages(strings, boxes);
    if (ValidateAndPack(stamp, controls, messages) != StampCheck::Valid) {
        FUZZ_REQUIRE(boxes.shown.size() == 1 && controls.undone.size() == 1);
        FUZZ_REQUIRE(stamp.StampDateTime == read.StampDateTime);
        return;
    }
    FUZZ_REQUIRE(boxes.shown.empty());
    const DosDateTime words = stamp.StampDateTime;
    FUZZ_REQUIRE((words.date >> 9) + 1980 == read.StampYear);
    FUZZ_REQUIRE((words.date >> 5 & 0x0F) == read.StampMonth && (words.date & 0x1F) == read.StampDay);
    FUZZ_REQUIRE((words.time >> 11) == Hour24(read.StampHour, read.StampPM != 0 ? HalfDay::Pm : HalfDay::Am));
    FUZZ_REQUIRE((words.time >> 5 & 0x3F) == read.StampMinute && (words.time & 0x1F) == read.StampSecond / 2);
    CheckWordsReadBack(words, utc);
}

// The list's date text, written by hand for speed, is the one the format gives.
void CheckDateText(DosDateTime words)
{
    const int yearOffset = words.date >> 9;
    const int hour = words.time >> 11;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%02d/%02d/%02d    %02d:%02d:%02d %s", words.date >> 5 & 0x0F,
        words.date & 0x1F, yearOffset < 20 ? yearOffset + 80 : yearOffset - 20,
        hour == 0       ? 12
            : hour > 12 ? hour - 12
                        : hour,
        words.time >> 5 & 0x3F, (words.time & 0x1F) * 2, hour >= 12 ? "pm" : "am");
    FUZZ_REQUIRE(FormatDosDateTime(words.date, words.time) == expected);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const size_t zone = input.ConsumeIntegralInRange<size_t>(0, std::size(Zones) - 1);
    UseZone(Zones[zone]);
    const DosDateTime raw { input.ConsumeIntegral<uint16_t>(), input.ConsumeIntegral<uint16_t>() };
    CheckFields(input, zone == 0);
    CheckWordsReadBack(raw, false);
    CheckDateText(raw);
    return 0;
}
