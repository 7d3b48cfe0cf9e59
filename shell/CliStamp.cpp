#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleMessageBoxes.h"
#include "ConsoleWindow.h"
#include "ListOptions.h"
#include "catalogue/Catalogue.h"
#include "platform/DosAttributes.h"
#include "platform/DosMask.h"
#include "platform/DosNames.h"
#include "platform/HostPaths.h"
#include "platform/HostProcess.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include "stamping/StampControls.h"
#include "stamping/SystemClock.h"
#include "settings/SettingsState.h"
#include "stamping/StampFields.h"
#include "stamping/StampRun.h"
#include "stamping/TwelveHour.h"
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace zarvo {

namespace {

    // The six edit fields and the two radio buttons, as the options and a settings file fill them.
    class ConsoleStampControls final : public StampControls {
    public:
        std::string FieldText(StampField field) const override
        {
            auto found = m_text.find(field);
            return found == m_text.end() ? std::string() : found->second;
        }
        void SetFieldText(StampField field, std::string_view text) override { m_text[field] = std::string(text); }
        // Nobody edits the fields here, so there is no edit to take back.
        void UndoAndFocus(StampField) override { }
        bool IsChecked(StampRadio radio) const override
        {
            return radio == StampRadio::UseSettings ? m_useSettings : m_useSystemTime;
        }
        void SetChecked(StampRadio radio, bool checked) override
        {
            (radio == StampRadio::UseSettings ? m_useSettings : m_useSystemTime) = checked;
        }
        void RedrawClockButton() override { }

    private:
        std::map<StampField, std::string> m_text;
        bool m_useSettings { false };
        bool m_useSystemTime { false };
    };

    // What the options ask for, worked out before anything is touched.
    struct StampRequest {
        std::optional<std::string> settingsFile;
        std::optional<std::vector<std::string>> date; // month, day, year as typed
        std::optional<std::vector<std::string>> time; // hour, minute, second as typed
        std::optional<int16_t> pm;
        bool now { false };
        std::vector<DosMask> masks;          // masks with wildcards
        std::vector<std::string> namedFiles; // masks without wildcards: each names one file
    };

    // The three parts of an option's value ("--date", "M-D-YYYY"), as typed.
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
        if (parts.size() != 3)
            return std::string(option) + " takes " + form + ", not '" + text + "'";
        return parts;
    }

    // An hour of a 24-hour time: digits only, 0 to 23.
    Result<int, std::string> Hour24Text(const std::string& text)
    {
        int hour = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hour);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || hour < 0 || hour > 23)
            return "--time: the hour " + text + " is not 0-23";
        return hour;
    }

    // What the options ask for when they make one stamp; else the fault, in one line.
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
            request.date = TRY(SplitThree("--date", "M-D-YYYY", *date, '-'));
        if (auto time = value("--time")) {
            request.time = TRY(SplitThree("--time", "H:M:S", *time, ':'));
            // Without --am or --pm the time is a 24-hour one; the fields hold it as 12 hours and a flag.
            if (!am && !pm) {
                std::string& hourText = (*request.time)[0];
                const TwelveHour twelve = Hour12(TRY(Hour24Text(hourText)));
                hourText = std::to_string(twelve.hour);
                request.pm = twelve.half == HalfDay::Pm ? 1 : 0;
            }
        }
        bool typed = request.date || request.time || request.pm;
        if (request.now && typed)
            return std::string("--now excludes --date, --time, --am and --pm");
        // Without a settings file the typed time must be whole.
        if (!request.settingsFile && !request.now) {
            if (!request.date && !request.time)
                return std::string("no stamp time: give --date and --time, --now or --settings");
            if (!request.date || !request.time)
                return std::string("--date and --time go together");
        }
        if (parsed.operands.empty())
            return std::string("no MASK given");
        for (const auto& mask : parsed.operands) {
            if (mask.find_first_of(":\\/") != std::string::npos)
                return "a MASK names files in DIR, not a path: '" + mask + "'";
            // A name is resolved as a name, never cut to 8.3 and matched. A mask the search
            // would refuse (empty, a second dot) matches nothing, as in the window.
            if (mask.find_first_of("*?") == std::string::npos)
                request.namedFiles.push_back(mask);
            else if (auto parsedMask = DosMask::Parse(mask))
                request.masks.push_back(*parsedMask);
        }
        return request;
    }

    enum class SettingsApplied { Applied, Rejected };

    // As loading the file in the window: the stamp time shown in the fields, the radio choice,
    // the pattern list, the order and the view flag.
    SettingsApplied ApplySettingsFile(const std::string& path, Catalogue& catalogue, StampTime& stamp,
        StampControls& controls, Messages& messages)
    {
        auto read = ReadStoredSettings(path, CaptureSettings(catalogue, stamp));
        if (!read.ok()) {
            messages.ShowMessage(msg::NotSettingsFile, GetFileTitle(path));
            return SettingsApplied::Rejected;
        }
        ApplyStoredSettings(read.value(), catalogue, stamp);
        ShowStampFields(stamp, controls);
        return SettingsApplied::Applied;
    }

    // The options typed after (or instead of) a settings file, as the user would set the controls.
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

    bool MatchesAny(std::string_view shownName, const std::vector<DosMask>& masks)
    {
        return std::any_of(masks.begin(), masks.end(), [&](const DosMask& mask) { return mask.Matches(shownName); });
    }

    // The list position showing this entry; -1 when it is not listed.
    int ListedPosition(const Catalogue& catalogue, const SnapshotEntry& entry)
    {
        for (int i = 0; i < catalogue.Count(); ++i)
            if (EqualsIgnoringAsciiCase(catalogue.Table[static_cast<size_t>(i)].Name, entry.ShownName()))
                return i;
        return -1;
    }

    // The listed entries that the masks and names reach, each once and in list order, and what
    // the user must hear about the rest.
    struct Selection {
        std::vector<int> positions;
        int64_t leftOut { 0 }; // matches the list could not hold
        // Names that reach no listed file: each one's message and the name as typed.
        std::vector<std::pair<MessageId, std::string>> unlisted;
    };

    Selection SelectEntries(const Catalogue& catalogue, const StampRequest& request)
    {
        Selection selection;
        std::vector<bool> chosen(static_cast<size_t>(catalogue.Count()), false);
        for (int i = 0; i < catalogue.Count(); ++i)
            if (MatchesAny(catalogue.Table[static_cast<size_t>(i)].Name, request.masks))
                chosen[static_cast<size_t>(i)] = true;
        for (const auto& name : catalogue.LastScan.leftOut)
            if (MatchesAny(name, request.masks))
                ++selection.leftOut;
        const auto& leftOut = catalogue.LastScan.leftOut;
        for (const auto& name : request.namedFiles) {
            const SnapshotEntry* entry = catalogue.Snapshot.ResolveTypedName(name, NameFirst::Host);
            int position = entry ? ListedPosition(catalogue, *entry) : -1;
            if (position >= 0) {
                chosen[static_cast<size_t>(position)] = true;
                continue;
            }
            bool cut = entry && std::any_of(leftOut.begin(), leftOut.end(),
                [&](const std::string& shown) { return shown == entry->ShownName(); });
            if (cut) {
                ++selection.leftOut;
                continue;
            }
            bool hidden = entry && entry->kind == EntryKind::File && !catalogue.ViewAllFiles
                && (entry->attributes & (AttrHidden | AttrSystem));
            selection.unlisted.emplace_back(hidden ? msg::NotListed : msg::CannotStamp, name);
        }
        for (int i = 0; i < catalogue.Count(); ++i)
            if (chosen[static_cast<size_t>(i)])
                selection.positions.push_back(i);
        return selection;
    }

}

CommandSyntax StampSyntax()
{
    CommandSyntax syntax;
    syntax.name = "stamp";
    syntax.summary = "Sets the last-written date and time of the files that the masks select.";
    syntax.usage = { "zarvo stamp [--dir DIR] [--types LIST] [--all] [--settings FILE]",
        "            [--date M-D-YYYY --time H:M:S [--am|--pm] | --now] MASK..." };
    syntax.shared = { SharedOption::Types, SharedOption::All };
    syntax.options = {
        { "--dir", "DIR", "the directory of the files (default: the working directory)" },
        { "--settings", "FILE", "take the time, types, order and view from a settings file; options after it win" },
        { "--date", "M-D-YYYY", "the date to stamp, 1980 to 2099" },
        { "--time", "H:M:S", "the time to stamp: 24-hour (0-23), or 12-hour (1-12) with --am or --pm" },
        { "--am", "", "the --time is before noon" },
        { "--pm", "", "the --time is after noon" },
        { "--now", "", "stamp with the date and time of the clock" },
    };
    syntax.directoryOption = "--dir";
    syntax.takesOperands = true;
    syntax.operands = { { "MASK...", "", "the files to stamp in DIR: names, or masks with * and ?" } };
    return syntax;
}

int RunStampCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = StampSyntax();
    const auto read = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(read, syntax))
        return *exit;
    const ParsedCommand& parsed = read.value();
    const auto asked = ReadRequest(parsed);
    if (!asked.ok())
        return ReportUsageFault(UsageFault(syntax, asked.error()));
    const StampRequest& request = asked.value();
    // The settings file is named as given, before the listed directory becomes current.
    std::optional<std::string> settingsPath;
    if (request.settingsFile) {
        auto absolute = AbsoluteHostPath(*request.settingsFile);
        settingsPath = absolute.ok() ? absolute.value() : *request.settingsFile;
    }
    if (auto entered = EnterListedDirectory(parsed.list); !entered.ok())
        return ReportFailure(syntax, entered.error());

    ConsoleWindow window;
    ConsoleMessageBoxes boxes(QuestionPolicy::DeclineQuestions);
    Messages messages(module, boxes);
    Catalogue catalogue(window, window, window);
    StampTime stamp;
    ConsoleStampControls controls;
    if (settingsPath
        && ApplySettingsFile(*settingsPath, catalogue, stamp, controls, messages) == SettingsApplied::Rejected)
        return 1;
    ApplyTypedTime(request, stamp, controls);
    parsed.list.ApplyTo(catalogue);
    // A failed scan is reported by the stamp, which then stamps nothing.
    (void)catalogue.ScanDirectory();

    HostClock clock;
    StampingContext context { catalogue.Table, catalogue.Snapshot, catalogue.LastScan, window, window, window,
        window, messages };
    if (catalogue.LastScan.state == ScanState::Failed) {
        (void)StampCommand(stamp, controls, clock, context);
        return 1;
    }
    // Names are checked against the listing the stamp acts on; their reports follow the stamp's.
    Selection selection = SelectEntries(catalogue, request);
    window.SetSelection(selection.positions);
    StampOutcome outcome = StampCommand(stamp, controls, clock, context);
    if (outcome != StampOutcome::Stamped && outcome != StampOutcome::FilesFailed)
        return 1; // refused before any file was touched, and said why
    for (const auto& [message, name] : selection.unlisted)
        messages.ShowMessage(message, name);
    if (selection.leftOut > 0)
        messages.ShowMessage(msg::FilesLeftOut, std::to_string(selection.leftOut));
    bool whole = outcome == StampOutcome::Stamped && selection.unlisted.empty() && selection.leftOut == 0;
    return whole ? 0 : 1;
}

}
