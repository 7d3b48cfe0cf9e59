#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleStampControls.h"
#include "DirectoryTreeRun.h"
#include "ListedFiles.h"
#include "NameList.h"
#include "PlannedStampRun.h"
#include "StampRequest.h"
#include "catalogue/Catalogue.h"
#include "platform/dos/HostFileTimes.h"
#include "platform/host/HostPaths.h"
#include "platform/host/HostProcess.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include "stamping/StampControls.h"
#include "frontface/SystemClock.h"
#include "settings/SettingsState.h"
#include "stamping/StampFields.h"
#include "stamping/StampRun.h"
#include <cstdio>
#include <optional>

namespace zarvo {

namespace {

enum class SettingsApplied { Applied, Rejected };

// As loading the file in the window: the stamp time shown in the fields, the radio choice,
// the pattern list, the order and the view flag.
SettingsApplied ApplySettingsFile(
    const std::string& path, Catalogue& catalogue, StampTime& stamp, StampControls& controls, Messages& messages)
{
    auto read = ReadStoredSettings(path, CaptureSettings(catalogue, stamp));
    if (!read.ok()) {
        const bool missing = read.error() == DosError::FileNotFound || read.error() == DosError::PathNotFound;
        messages.ShowMessage(missing ? msg::SettingsFileMissing : msg::NotSettingsFile, GetFileTitle(path));
        return SettingsApplied::Rejected;
    }
    ApplyStoredSettings(read.value(), catalogue, stamp);
    ShowStampFields(stamp, controls);
    return SettingsApplied::Applied;
}

// A file named on the command line means the file as given there, before --dir applies.
std::string AsGiven(const std::string& typed)
{
    auto absolute = AbsoluteHostPath(typed);
    return absolute.ok() ? absolute.value() : typed;
}

// The reference file's times, exact; nullopt where it cannot be read (said why).
std::optional<FileTimes> ReadReference(const std::string& typed, Messages& messages)
{
    const auto times = ReadHostFileTimes(AsGiven(typed));
    if (!times.ok()) {
        messages.ShowMessage(msg::ReferenceUnreadable, typed);
        return std::nullopt;
    }
    return FileTimes { times.value().modified, times.value().accessed };
}

}

CommandSyntax StampSyntax()
{
    CommandSyntax syntax
        = FilesInDirectorySyntax("stamp", "Sets the last-written date and time of the files that the masks select.",
            { "zarvo stamp [--dir DIR] [--types LIST] [--sort KEY] [--all] [--recursive [--cross-devices]]",
                "            [--settings FILE] [--times WHICH] [--dry-run]",
                "            [--date M-D-YYYY --time H:M:S [--am|--pm] | --now] [--sequence STEP] MASK...",
                "zarvo stamp [OPTIONS] --shift [+|-]DURATION | --reference FILE | --from-name [PATTERN] | --from-exif",
                "            MASK...", "zarvo stamp [OPTIONS] --files-from FILE [-0]" },
            { SharedOption::Types, SharedOption::Sort, SharedOption::All, SharedOption::Recursive });
    syntax.options.insert(syntax.options.end(),
        {
            { "--settings", "FILE", "take the time, types, order and view from a settings file; options after it win" },
            { "--date", "M-D-YYYY", "the date to stamp, 1980 to 2099; also YYYY-MM-DD (ISO 8601)" },
            { "--time", "H:M:S", "the time to stamp: 24-hour (0-23, 10:15:00), or 12-hour (1-12) with --am or --pm" },
            { "--am", "", "the --time is before noon" },
            { "--pm", "", "the --time is after noon" },
            { "--now", "", "stamp with the date and time of the clock" },
            { "--shift", "[+|-]DURATION", "move each file's own time by DURATION, exactly: +1h, -0:30:00, +2d3h, 90s" },
            { "--reference", "FILE", "give the files FILE's times, exactly (FILE as given, before --dir)" },
            { "--from-name", "[PATTERN]", "take the date in each file's name; PATTERN: %Y %m %d %H %M %S and text", 0,
                ValueUse::Percent },
            { "--from-exif", "",
                "take each picture's own date: DateTimeOriginal, DateTimeDigitized or XMP CreateDate" },
            { "--sequence", "STEP", "the files in list order get the time, the time + STEP, + 2 STEP, ..." },
            { .name = "--times",
                .value = "WHICH",
                .text = "modified (the default), accessed or both, as touch -m, -a, or both",
                .choices = { "modified", "accessed", "both" } },
            { "--dry-run", "", "print what would change, one line a file, and change nothing", 'n' },
        });
    for (auto& option : NameListOptions())
        syntax.options.push_back(std::move(option));
    syntax.notes = {
        "One date source a run: --date/--time, --now, --settings' time, --shift, --reference, --from-name",
        "or --from-exif.",
        "--date/--time, --now and --settings alone set the last-written time in whole seconds, halved",
        "as a DOS date keeps them; --shift, --reference, --from-name, --from-exif, --sequence and --times",
        "set each time exactly, to the nanosecond where the source has it.",
        "DURATION and STEP: units d, h, m, s in that order (2d3h, 1h30m, 1.5s) or H:M:S[.fraction]; a",
        "day is 24 hours of elapsed time, so across a change of the clocks it ends an hour off on the",
        "wall clock. A file whose new time lies outside what a file can have is left as it is.",
        "--from-name takes the next argument as its PATTERN only where it holds a '%'; otherwise it looks",
        "for IMG_20240315_101500 (VID_, PXL_ with milliseconds), 20240315_101500, 2024-03-15 10.15.00,",
        "2024-03-15_10-15-00, Screenshot 2024-03-15 at 10.15.00 and IMG-20240315-WA0001. A pattern is",
        "found anywhere in the name, a number taken whole; %L takes milliseconds, %% a '%'. A date",
        "without a time gives noon; a name without a date, or a local time the clocks skip, is skipped.",
        "The names and times are local time.",
        "--from-exif reads JPEG, TIFF, PNG, WebP and camera raws through exiv2 (zarvo-exif.so beside",
        "zarvo): the date with its sub-seconds and its recorded offset (OffsetTimeOriginal, or",
        "OffsetTimeDigitized for the digitized date), else read as local time. A file without a date,",
        "a damaged one, or one larger than 256 MiB is skipped.",
    };
    syntax.operands = { MaskOperand(" to stamp") };
    return syntax;
}

namespace {

// The host's clock, read once: each later reading gives the first one again.
class OnceReadClock final : public SystemClock {
public:
    SystemDateTime Now() const override
    {
        if (!m_read)
            m_read = ReadHostClock();
        return *m_read;
    }

private:
    mutable std::optional<SystemDateTime> m_read;
};

// What every directory of the run is stamped with.
struct StampSource {
    const StampRequest& request;
    const std::optional<std::string>& settingsPath;
    const std::optional<FileTimes>& reference;
    const SystemClock& clock;
    Chatter chatter;
};

int StampDirectory(const CommandSyntax& syntax, const StampSource& source, const ListOptions& options,
    const ResourceModule& module, DirectoryTreeRun& tree)
{
    const StampRequest& request = source.request;
    ListedFiles listed(module, QuestionPolicy::DeclineQuestions, &tree);
    listed.SetChatter(source.chatter);
    Messages& messages = listed.MessageTexts();
    if (auto entered = listed.Enter(options, CurDirUse::Unused); !entered.ok())
        return ReportFailure(syntax, entered.error());

    StampTime stamp;
    ConsoleStampControls controls;
    if (source.settingsPath
        && ApplySettingsFile(*source.settingsPath, listed.Listing(), stamp, controls, messages)
            == SettingsApplied::Rejected)
        return 1;
    ApplyTypedTime(request, stamp, controls);
    if (SetsExactly(request))
        return listed.Ended(
            syntax, RunPlannedStamp(options, request, source.reference, listed, stamp, controls, source.clock));
    // A failed scan is reported by the stamp, after the fields it checks first, and nothing is stamped.
    if (!listed.Scan(options).ok()) {
        (void)StampCommand(stamp, controls, source.clock, listed.Context());
        return 1;
    }
    // Names are checked against the listing the stamp acts on; their reports follow the stamp's.
    const Selection selection = listed.SelectOnly(FilesToSelect(options, request.files));
    StampOutcome outcome = StampCommand(stamp, controls, source.clock, listed.Context());
    if (outcome != StampOutcome::Stamped && outcome != StampOutcome::FilesFailed) {
        tree.EndWalk(); // the time is refused before any file is touched, and so it would be anywhere
        return 1;
    }
    const bool selected = listed.ReportMissed(selection, msg::CannotStamp);
    return listed.Ended(syntax, outcome == StampOutcome::Stamped && selected ? 0 : 1);
}

}

int RunStampCommand(const std::vector<std::string>& args, const ResourceModule& module)
{
    const CommandSyntax syntax = StampSyntax();
    const auto read = ParseCommand(args, syntax);
    if (auto exit = ExitWithoutRunning(read, syntax, module))
        return *exit;
    const ParsedCommand& parsed = read.value();
    const auto asked = ReadRequest(parsed);
    if (!asked.ok())
        return ReportUsageFault(UsageFault(syntax, asked.error()));
    const StampRequest& request = asked.value();
    DirectoryTreeRun tree(parsed.list, module);
    if (auto exit = TakeNameList(syntax, parsed, !parsed.operands.empty(), tree))
        return *exit;
    ListedFiles listed(module);
    Messages& messages = listed.MessageTexts();
    if (request.refused) {
        messages.ShowMessage(request.refused->message, request.refused->typed);
        return 1; // as a field's value out of range: nothing touched
    }
    // The settings and reference files are named as given, before the listed directory becomes current.
    std::optional<std::string> settingsPath;
    if (request.settingsFile)
        settingsPath = AsGiven(*request.settingsFile);
    std::optional<FileTimes> reference;
    if (request.reference && !(reference = ReadReference(*request.reference, messages)))
        return 1;
    // One moment for the whole run, however many directories it takes.
    OnceReadClock clock;
    return tree.Run([&](const ListOptions& directory) {
        return StampDirectory(
            syntax, { request, settingsPath, reference, clock, ChatterOf(parsed) }, directory, module, tree);
    });
}

}
