#pragma once
// Settings files and the defaults file ZARVO.DAT: reading, writing and showing the state they
// store, and the File menu's Load, Save, Save As and Revert.
#include "catalogue/Catalogue.h"
#include "settings/DocumentTitle.h"
#include "platform/host/DosResult.h"
#include "messages/Messages.h"
#include "settings/PatternField.h"
#include "frontface/RefreshRequest.h"
#include "settings/SettingsDialogs.h"
#include "stamping/StampControls.h"
#include "frontface/SystemClock.h"
#include "frontface/WaitCursor.h"
#include "settings/SettingsFormat.h"
#include "stamping/StampTime.h"
#include <cstdint>
#include <string>

namespace zarvo {

enum class SettingsSource { Defaults, Current };
enum class Proceed { GoOn, Stop };
enum class SaveResult { Saved, Cancelled, Failed };

// The parts of the main window that settings are shown in and chosen through.
struct SettingsWindow {
    StampControls& controls;
    PatternField& patternField;
    DocumentTitle& caption;
    SettingsDialogs& dialogs;
    WaitCursor& cursor;
    RefreshRequest& refresh;
};

// Host path of ZARVO.DAT in the Windows directory.
DosResult<std::string> DefaultsFilePath();

class SettingsFiles {
public:
    SettingsFiles(
        Catalogue& catalogue, StampTime& stamp, const SystemClock& clock, Messages& messages, SettingsWindow window);

    // The file-name buffer of the dialogs: the current settings file, a host path; empty when
    // no settings file is current.
    std::string SettingsFileName;
    // The settings file last loaded or saved, put back when a dialog is cancelled.
    std::string SettingsPath;
    int16_t SettingsChanged { 0 };

    void MarkChanged() { SettingsChanged = 1; }

    void ReadSettingsFile(SettingsSource source);
    // Reports a file that cannot be written; the old file is then as it was.
    DosStatus WriteSettingsFile(SettingsSource source);
    Proceed AskSaveChanges();
    void ShowSettings();
    void RememberSettingsFile();

    void LoadSettings();
    SaveResult SaveSettings();
    SaveResult SaveSettingsAs();
    void RevertSettings();

    // The main window's close check: the question on changes, then the defaults file.
    Proceed CanClose();

private:
    enum class ReadOutcome { Applied, Rejected };
    enum class FirstStart { Yes, No };

    ReadOutcome ApplySettingsFile(SettingsSource source);
    void UseClockDefaults(const std::string& path, FirstStart first);
    DosResult<std::string> FilePath(SettingsSource source) const;

    Catalogue& m_catalogue;
    StampTime& m_stamp;
    const SystemClock& m_clock;
    Messages& m_messages;
    SettingsWindow m_window;
};

}
