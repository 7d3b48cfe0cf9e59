#include "StampFields.h"
#include "TwelveHour.h"
#include <cstdio>
#include <array>
#include <cctype>
#include <cstdint>

namespace zarvo {

namespace {

// The field's text as an unsigned decimal number. Empty text, anything that is not a number and a
// number the 16-bit field cannot hold read as 0.
int16_t UnsignedFieldValue(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    size_t digits = i;
    long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > INT16_MAX)
            return 0;
        ++i;
    }
    if (i == digits)
        return 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i == text.size() ? static_cast<int16_t>(value) : 0;
}

}

void ReadStampFields(StampTime& stamp, const StampControls& controls)
{
    const std::array<std::pair<StampField, int16_t StampTime::*>, 6> fields { {
        { StampField::Month, &StampTime::StampMonth },
        { StampField::Day, &StampTime::StampDay },
        { StampField::Year, &StampTime::StampYear },
        { StampField::Hour, &StampTime::StampHour },
        { StampField::Minute, &StampTime::StampMinute },
        { StampField::Second, &StampTime::StampSecond },
    } };
    for (const auto& [field, member] : fields)
        stamp.*member = UnsignedFieldValue(controls.FieldText(field));
}

std::string RefusedValueText(const StampControls& controls, StampField field, int16_t value)
{
    const std::string text = controls.FieldText(field);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos || UnsignedFieldValue(text) != value)
        return std::to_string(value);
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void TakeSystemTime(StampTime& stamp, const SystemClock& clock)
{
    SystemDateTime now = clock.Now(); // the hundredths are not used
    stamp.StampMonth = static_cast<int16_t>(now.month);
    stamp.StampDay = static_cast<int16_t>(now.day);
    stamp.StampYear = static_cast<int16_t>(now.year);
    const TwelveHour hour = Hour12(now.hour);
    stamp.StampHour = static_cast<int16_t>(hour.hour);
    stamp.StampMinute = static_cast<int16_t>(now.minute);
    stamp.StampSecond = static_cast<int16_t>(now.second);
    stamp.StampPM = hour.half == HalfDay::Pm ? 1 : 0;
    stamp.UseSettings = 0;
    stamp.UseSystemTime = 1;
}

void ShowStampFields(const StampTime& stamp, StampControls& controls)
{
    const auto show = [&](StampField field, const char* format, int16_t value) {
        char text[16];
        std::snprintf(text, sizeof text, format, static_cast<int>(value));
        controls.SetFieldText(field, text);
    };
    show(StampField::Month, "%02i", stamp.StampMonth);
    show(StampField::Day, "%02i", stamp.StampDay);
    show(StampField::Year, "%04i", stamp.StampYear);
    show(StampField::Hour, "%02i", stamp.StampHour);
    show(StampField::Minute, "%02i", stamp.StampMinute);
    show(StampField::Second, "%02i", stamp.StampSecond);
    controls.SetChecked(StampRadio::UseSettings, stamp.UseSettings != 0);
    controls.SetChecked(StampRadio::UseSystemTime, stamp.UseSystemTime != 0);
}

}
