#include "SettingsFiles.h"
#include "SettingsFormat.h"
#include "SettingsState.h"
#include "platform/host/ConfigDirectory.h"
#include "platform/host/HostPaths.h"
#include "platform/host/HostFiles.h"
#include "messages/MessageIds.h"
#include "stamping/StampFields.h"
#include <cstdio>

namespace zarvo {

namespace {

constexpr std::string_view DefaultsFileName = "ZARVO.DAT";
constexpr std::string_view DefaultsLastLine = "Do Not Change These Settings!";

// The path a message names when the Windows directory itself is not there to be had.
std::string ShownPath(const DosResult<std::string>& path)
{
    return path.ok() ? path.value() : ZarvoConfigDirectory() + "/" + std::string(DefaultsFileName);
}

}

DosResult<std::string> DefaultsFilePath()
{
    auto directory = WindowsDirectory();
    if (!directory.ok())
        return directory.error();
    return directory.value() + "/" + std::string(DefaultsFileName);
}

SettingsFiles::SettingsFiles(
    Catalogue& catalogue, StampTime& stamp, const SystemClock& clock, Messages& messages, SettingsWindow window)
    : m_catalogue(catalogue)
    , m_stamp(stamp)
    , m_clock(clock)
    , m_messages(messages)
    , m_window(window)
{
}

DosResult<std::string> SettingsFiles::FilePath(SettingsSource source) const
{
    if (source == SettingsSource::Defaults)
        return DefaultsFilePath();
    return SettingsFileName;
}

void SettingsFiles::ReadSettingsFile(SettingsSource source)
{
    if (ApplySettingsFile(source) == ReadOutcome::Rejected && source == SettingsSource::Current) {
        // A current file that no longer holds settings stops being current, so that no question
        // and no save writes into it.
        SettingsFileName.clear();
        SettingsPath.clear();
        m_window.caption.SetDocTitle("", 0);
        LoadSettings();
    }
}

SettingsFiles::ReadOutcome SettingsFiles::ApplySettingsFile(SettingsSource source)
{
    auto path = FilePath(source);
    auto read = path.ok() ? ReadStoredSettings(path.value(), CaptureSettings(m_catalogue, m_stamp))
                          : DosResult<StoredSettings>(path.error());
    if (!read.ok()) {
        if (source == SettingsSource::Defaults)
            UseClockDefaults(
                ShownPath(path), read.error() == DosError::FileNotFound ? FirstStart::Yes : FirstStart::No);
        else
            m_messages.ShowMessage(msg::NotSettingsFile, GetFileTitle(SettingsFileName));
        return ReadOutcome::Rejected;
    }
    // An early end needs no word of its own: the values read are applied and the rest stay.
    m_window.cursor.ShowWaitCursor();
    ApplyStoredSettings(read.value(), m_catalogue, m_stamp);
    if (source == SettingsSource::Current)
        RememberSettingsFile();
    ShowSettings();
    SettingsChanged = 0;
    return ReadOutcome::Applied;
}

// No usable defaults file: the clock gives the stamp time; the sort flags and the view flag stay.
// None at all is a first start, not a fault, and is not said.
void SettingsFiles::UseClockDefaults(const std::string& path, FirstStart first)
{
    if (first == FirstStart::No)
        m_messages.ShowMessage(msg::DefaultsMissing, path);
    TakeSystemTime(m_stamp, m_clock);
    m_catalogue.PatternList = "*.*";
    ShowSettings();
}

DosStatus SettingsFiles::WriteSettingsFile(SettingsSource source)
{
    auto path = FilePath(source);
    m_window.cursor.ShowWaitCursor();
    ReadStampFields(m_stamp, m_window.controls);

    StoredSettings settings = CaptureSettings(m_catalogue, m_stamp);
    settings.stamp.UseSettings = m_window.controls.IsChecked(StampRadio::UseSettings) ? 1 : 0;
    settings.stamp.UseSystemTime = m_window.controls.IsChecked(StampRadio::UseSystemTime) ? 1 : 0;
    const bool defaults = source == SettingsSource::Defaults;
    const auto lastLine = defaults ? DefaultsLastLine : std::string_view(SettingsPath);
    const DosStatus written = path.ok() ? ReplaceFileAtomically(path.value(), FormatSettingsFile(settings, lastLine))
                                        : DosStatus(path.error());
    m_window.cursor.ShowArrowCursor();

    if (!written.ok()) {
        // A link, a device or a read-only file in its place is left as it is, and said so.
        MessageId message = written.error() == DosError::NotPlainFile ? msg::NotPlainFile : msg::SettingsNotWritten;
        m_messages.ShowMessage(message, ShownPath(path));
        return written;
    }
    if (!defaults)
        SettingsChanged = 0;
    return written;
}

Proceed SettingsFiles::AskSaveChanges()
{
    if (SettingsChanged == 0 || SettingsFileName.empty())
        return Proceed::GoOn;
    const MessageStyle question { MessageButtons::YesNoCancel, MessageIcon::Question, DefaultButton::First };
    const MessageAnswer answer
        = m_messages.AskMessage(msg::SaveChangesAsk, msg::SaveChangesTail, question, GetFileTitle(SettingsFileName));
    if (answer == MessageAnswer::Cancel)
        return Proceed::Stop;
    // A save that failed has been reported; going on would lose the changes it was to keep.
    if (answer == MessageAnswer::Yes && SaveSettings() != SaveResult::Saved)
        return Proceed::Stop;
    return Proceed::GoOn;
}

void SettingsFiles::ShowSettings()
{
    ShowStampFields(m_stamp, m_window.controls);
    m_window.controls.RedrawClockButton();
    m_window.patternField.SetPatternText(m_catalogue.PatternList);
    m_window.refresh.RequestRefresh();
}

void SettingsFiles::RememberSettingsFile()
{
    m_window.caption.SetDocTitle(GetFileTitle(SettingsFileName), 0);
    SettingsPath = SettingsFileName;
}

void SettingsFiles::LoadSettings()
{
    // A file that is not a settings file starts the command over.
    for (;;) {
        if (AskSaveChanges() == Proceed::Stop)
            return;
        SettingsFileName.clear();
        auto chosen = m_window.dialogs.RunFileDialog({ FileDialogKind::Open, "Load Settings" });
        if (!chosen) {
            SettingsFileName = SettingsPath;
            return;
        }
        SettingsFileName = *chosen;
        if (ApplySettingsFile(SettingsSource::Current) == ReadOutcome::Applied)
            return;
        // A refused file never becomes current: the question and any save that follow name the
        // file last loaded or saved, and nothing is written into the refused one.
        SettingsFileName = SettingsPath;
    }
}

SaveResult SettingsFiles::SaveSettings()
{
    if (SettingsFileName.empty())
        return SaveSettingsAs();
    return WriteSettingsFile(SettingsSource::Current).ok() ? SaveResult::Saved : SaveResult::Failed;
}

SaveResult SettingsFiles::SaveSettingsAs()
{
    SettingsFileName.clear();
    auto chosen = m_window.dialogs.RunFileDialog({ FileDialogKind::Save, "Save Settings As" });
    if (!chosen) {
        SettingsFileName = SettingsPath;
        return SaveResult::Cancelled;
    }
    SettingsFileName = *chosen;
    RememberSettingsFile();
    return WriteSettingsFile(SettingsSource::Current).ok() ? SaveResult::Saved : SaveResult::Failed;
}

void SettingsFiles::RevertSettings()
{
    ReadSettingsFile(SettingsFileName.empty() ? SettingsSource::Defaults : SettingsSource::Current);
}

Proceed SettingsFiles::CanClose()
{
    if (AskSaveChanges() == Proceed::Stop)
        return Proceed::Stop;
    // A defaults file that cannot be written has been reported; it does not keep the program open.
    (void)WriteSettingsFile(SettingsSource::Defaults);
    return Proceed::GoOn;
}

}
