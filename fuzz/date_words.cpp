// The stamp time's date and time words. The input picks a time zone, the six fields as typed
// and the AM/PM flag, then a pair of raw words. Fields the check accepts pack into words that
// hold exactly those values (the seconds halved); any words the host accepts name a moment that
// reads back as the same words, in every zone, across daylight-saving changes.
#include "FuzzSupport.h"
#include "messages/Messages.h"
#include "stamping/StampFields.h"
#include "stamping/StampRun.h"
#include "stamping/TwelveHour.h"
#include "tests/support/Fakes.h"
#include <cstdlib>
#include <ctime>
#include <fuzzer/FuzzedDataProvider.h>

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

void CheckWordsReadBack(DosDateTime words, bool mustExistInUtc)
{
    const auto moment = HostTimeFromDosDateTime(words);
    if (!moment.ok()) {
        FUZZ_REQUIRE(!mustExistInUtc);
        return;
    }
    FUZZ_REQUIRE(DosDateTimeFromHostTime(moment.value()) == words);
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

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const size_t zone = input.ConsumeIntegralInRange<size_t>(0, std::size(Zones) - 1);
    UseZone(Zones[zone]);
    const DosDateTime raw { input.ConsumeIntegral<uint16_t>(), input.ConsumeIntegral<uint16_t>() };
    CheckFields(input, zone == 0);
    CheckWordsReadBack(raw, false);
    return 0;
}
