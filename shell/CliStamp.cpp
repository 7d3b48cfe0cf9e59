#include "CommandLine.h"
#include "CommandHelp.h"
#include "ConsoleStampControls.h"
#include "DirectoryTreeRun.h"
#include "ListedFiles.h"
#include "StampRequest.h"
#include "catalogue/Catalogue.h"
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
    SettingsApplied ApplySettingsFile(const std::string& path, Catalogue& catalogue, StampTime& stamp,
        StampControls& controls, Messages& messages)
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

}

CommandSyntax StampSyntax()
{
    CommandSyntax syntax = FilesInDirectorySyntax("stamp",
        "Sets the last-written date and time of the files that the masks select.",
        { "zarvo stamp [--dir DIR] [--types LIST] [--all] [--recursive [--cross-devices]] [--settings FILE]",
            "            [--date M-D-YYYY --time H:M:S [--am|--pm] | --now] MASK..." },
        { SharedOption::Types, SharedOption::All, SharedOption::Recursive });
    syntax.options.insert(syntax.options.end(), {
        { "--settings", "FILE", "take the time, types, order and view from a settings file; options after it win" },
        { "--date", "M-D-YYYY", "the date to stamp, 1980 to 2099" },
        { "--time", "H:M:S", "the time to stamp: 24-hour (0-23), or 12-hour (1-12) with --am or --pm" },
        { "--am", "", "the --time is before noon" },
        { "--pm", "", "the --time is after noon" },
        { "--now", "", "stamp with the date and time of the clock" },
    });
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
        const SystemClock& clock;
    };

    int StampDirectory(const CommandSyntax& syntax, const StampSource& source, const ListOptions& options,
        const ResourceModule& module, DirectoryTreeRun& tree)
    {
        const StampRequest& request = source.request;
        ListedFiles listed(module, QuestionPolicy::DeclineQuestions, &tree);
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
        // A failed scan is reported by the stamp, after the fields it checks first, and nothing is stamped.
        if (!listed.Scan(options).ok()) {
            (void)StampCommand(stamp, controls, source.clock, listed.Context());
            return 1;
        }
        // Names are checked against the listing the stamp acts on; their reports follow the stamp's.
        const Selection selection = listed.SelectOnly(request.files);
        StampOutcome outcome = StampCommand(stamp, controls, source.clock, listed.Context());
        if (outcome != StampOutcome::Stamped && outcome != StampOutcome::FilesFailed) {
            tree.EndWalk(); // the time is refused before any file is touched, and so it would be anywhere
            return 1;
        }
        const bool selected = listed.ReportMissed(selection, msg::CannotStamp);
        return outcome == StampOutcome::Stamped && selected ? 0 : 1;
    }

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
    if (request.refused) {
        ListedFiles listed(module);
        listed.MessageTexts().ShowMessage(request.refused->message, request.refused->typed);
        return 1; // as a field's value out of range: nothing touched
    }
    // The settings file is named as given, before the listed directory becomes current.
    std::optional<std::string> settingsPath;
    if (request.settingsFile) {
        auto absolute = AbsoluteHostPath(*request.settingsFile);
        settingsPath = absolute.ok() ? absolute.value() : *request.settingsFile;
    }
    // One moment for the whole run, however many directories it takes.
    OnceReadClock clock;
    DirectoryTreeRun tree(parsed.list, module);
    return tree.Run([&](const ListOptions& directory) {
        return StampDirectory(syntax, { request, settingsPath, clock }, directory, module, tree);
    });
}

}
