#include "StampRequest.h"
#include "stamping/TwelveHour.h"
#include <algorithm>
#include <charconv>

namespace zarvo {

namespace {

// The three parts of an option's value ("--date", "M-D-YYYY"), as typed; none of them empty.
Result<std::vector<std::string>, std::string> SplitThree(
    const char* option, const char* form, const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    if (parts.size() != 3 || std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part.empty(); }))
        return std::string(option) + " takes " + form + ", not '" + text + "'";
    return parts;
}

// YYYY-MM-DD, as ISO 8601 writes a date: four digits, then two and two.
bool IsIsoDate(const std::vector<std::string>& parts)
{
    auto digits = [](const std::string& part, size_t count) {
        return part.size() == count && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(parts[0], 4) && digits(parts[1], 2) && digits(parts[2], 2);
}

// Digits only, and a value that the field holds (a larger one would read as 0 there).
std::optional<int16_t> WholeNumber(const std::string& text)
{
    int16_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.find_first_not_of("0123456789") != std::string::npos || error != std::errc()
        || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The first field of H:M:S that is not a whole number, each named by its own message; the
// hour of a 24-hour time is also refused above 23. The fields check the rest of each range.
std::optional<RefusedField> RefusedTimeField(const std::vector<std::string>& time, bool twentyFourHour)
{
    const MessageId hour = twentyFourHour ? msg::Hour24OutOfRange : msg::HourOutOfRange;
    const MessageId messages[] = { hour, msg::MinuteOutOfRange, msg::SecondOutOfRange };
    for (size_t i = 0; i < 3; ++i)
        if (!WholeNumber(time[i]))
            return RefusedField { messages[i], time[i] };
    if (twentyFourHour && *WholeNumber(time[0]) > 23)
        return RefusedField { hour, time[0] };
    return std::nullopt;
}

std::optional<StampedTimes> TimesNamed(const std::string& text)
{
    if (text == "modified")
        return StampedTimes::Modified;
    if (text == "accessed")
        return StampedTimes::Accessed;
    if (text == "both")
        return StampedTimes::Both;
    return std::nullopt;
}

Result<TimeOffset, std::string> OffsetOption(const char* option, const std::string& text)
{
    const auto offset = ParseTimeOffset(text);
    if (!offset)
        return std::string(option) + " takes [+|-]DURATION (+1h, -0:30:00, +2d3h, 90s), not '" + text + "'";
    return *offset;
}

// The sources that give each file its own time, read from their options; the stamp time when
// none is given. Two of them, or one beside a typed time or --now, are refused.
Result<void, std::string> ReadSource(const ParsedCommand& parsed, StampRequest& request, bool stampTimeGiven)
{
    auto value = [&](const char* option) -> std::optional<std::string> {
        auto found = parsed.values.find(option);
        return found == parsed.values.end() ? std::nullopt : std::optional(found->second);
    };
    int given = stampTimeGiven ? 1 : 0;
    if (auto shift = value("--shift")) {
        request.shift = TRY(OffsetOption("--shift", *shift));
        request.source = StampSource::Shift;
        ++given;
    }
    if ((request.reference = value("--reference"))) {
        request.source = StampSource::Reference;
        ++given;
    }
    if (parsed.flags.contains("--from-name")) {
        if (auto pattern = value("--from-name"))
            request.namePattern = TRY(NamePattern::Parse(*pattern));
        request.source = StampSource::FromName;
        ++given;
    }
    if (parsed.flags.contains("--from-exif")) {
        request.source = StampSource::FromExif;
        ++given;
    }
    if (given > 1)
        return std::string(
            "give one date source: --date/--time, --now, --shift, --reference, --from-name or --from-exif");
    if (auto step = value("--sequence")) {
        if (request.source != StampSource::StampTime)
            return std::string("--sequence takes its first time from --date/--time, --now or --settings");
        request.sequence = TRY(OffsetOption("--sequence", *step));
    }
    if (auto times = value("--times")) {
        request.times = TimesNamed(*times);
        if (!request.times)
            return "--times takes modified, accessed or both, not '" + *times + "'";
    }
    request.mode = parsed.flags.contains("--dry-run") ? RunMode::DryRun : RunMode::Change;
    return {};
}

}

bool SetsExactly(const StampRequest& request)
{
    return request.source != StampSource::StampTime || request.sequence || request.times
        || request.mode == RunMode::DryRun;
}

Result<StampRequest, std::string> ReadRequest(const ParsedCommand& parsed)
{
    StampRequest request;
    auto value = [&](const char* option) -> std::optional<std::string> {
        auto found = parsed.values.find(option);
        return found == parsed.values.end() ? std::nullopt : std::optional(found->second);
    };
    request.settingsFile = value("--settings");
    request.now = parsed.flags.contains("--now");
    bool am = parsed.flags.contains("--am");
    bool pm = parsed.flags.contains("--pm");
    if (am && pm)
        return std::string("--am and --pm exclude each other");
    if (am || pm)
        request.pm = pm ? 1 : 0;
    if (auto date = value("--date"))
        request.date = TRY(SplitThree("--date", "M-D-YYYY or YYYY-MM-DD", *date, '-'));
    if (request.date && IsIsoDate(*request.date))
        std::rotate(request.date->begin(), request.date->begin() + 1, request.date->end());
    if (auto time = value("--time")) {
        request.time = TRY(SplitThree("--time", "H:M:S", *time, ':'));
        const bool twentyFourHour = !am && !pm;
        request.refused = RefusedTimeField(*request.time, twentyFourHour);
        // Without --am or --pm the time is a 24-hour one; the fields hold it as 12 hours and a flag.
        if (twentyFourHour && !request.refused) {
            std::string& hourText = (*request.time)[0];
            const TwelveHour twelve = Hour12(*WholeNumber(hourText));
            hourText = std::to_string(twelve.hour);
            request.pm = twelve.half == HalfDay::Pm ? 1 : 0;
        }
    }
    bool typed = request.date || request.time || request.pm;
    if (request.now && typed)
        return std::string("--now excludes --date, --time, --am and --pm");
    TRY(ReadSource(parsed, request, typed || request.now));
    // Without a settings file the typed time must be whole.
    if (request.source == StampSource::StampTime && !request.settingsFile && !request.now) {
        if (!request.date && !request.time)
            return std::string("no stamp time: give --date and --time, --now, --settings, --shift, --reference, "
                               "--from-name or --from-exif");
        if (!request.date || !request.time)
            return std::string("--date and --time go together");
    }
    // Names from a list are read later, and only where the options go together.
    if (!parsed.values.contains("--files-from"))
        request.files = TRY(ReadFileMasks(parsed.operands));
    return request;
}

void ApplyTypedTime(const StampRequest& request, StampTime& stamp, StampControls& controls)
{
    const StampField dateFields[] = { StampField::Month, StampField::Day, StampField::Year };
    const StampField timeFields[] = { StampField::Hour, StampField::Minute, StampField::Second };
    for (int i = 0; i < 3; ++i) {
        if (request.date)
            controls.SetFieldText(dateFields[i], (*request.date)[static_cast<size_t>(i)]);
        if (request.time)
            controls.SetFieldText(timeFields[i], (*request.time)[static_cast<size_t>(i)]);
    }
    // A typed time is AM unless --pm or a 24-hour time after noon; with only a date typed, the
    // settings file's flag stays.
    if (request.time)
        stamp.StampPM = request.pm.value_or(0);
    else if (request.pm)
        stamp.StampPM = *request.pm;
    if (request.date || request.time) {
        controls.SetChecked(StampRadio::UseSettings, true);
        controls.SetChecked(StampRadio::UseSystemTime, false);
    }
    if (request.now) {
        controls.SetChecked(StampRadio::UseSettings, false);
        controls.SetChecked(StampRadio::UseSystemTime, true);
    }
}

}
