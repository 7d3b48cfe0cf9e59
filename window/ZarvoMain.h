#pragma once
// The main window, dialog 2000: the stamp time, the file, drive, directory and file-type lists
// and the status line. It turns the frame's commands and its controls' notifications into calls
// of the catalogue, stamping and settings logic; the directory browser keeps where it is.
#include "CaptionRelay.h"
#include "DialogUnits.h"
#include "FrameClient.h"
#include "SystemColours.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CommandContext.h"
#include "catalogue/DirectoryBrowser.h"
#include "fileops/FileOpMode.h"
#include "frontface/ChangePreview.h"
#include "messages/Messages.h"
#include "resources/ResourceModule.h"
#include "settings/SettingsFiles.h"
#include "stamping/StampTime.h"
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace zarvo {

class DateSource;
class QtPropertiesDialog;
class RefreshTimer;
class StampFieldControls;
class StatusFields;
class TDrawDirLB;
class TDrawDrvCB;
class TDrawLB;
class TVxButton;
class TVxComboBox;
class TypeListField;
class WindowCursor;

// What the main window asks of its host: the boxes, the file dialogs, the clock and the file
// commands' input dialog.
struct MainWindowHosts {
    MessageBoxes& boxes;
    SettingsDialogs& dialogs;
    const SystemClock& clock;
    InputDialog& input;
    ChangePreview* preview = nullptr; // the window's own preview dialog where none is given
};

enum class EnterAction;

class ZarvoMain final : public QWidget, public FrameClient {
    Q_OBJECT
public:
    ZarvoMain(
        const ResourceModule& module, const SystemColours& colours, MainWindowHosts hosts, QWidget* parent = nullptr);
    ~ZarvoMain() override;

    // Once the frame holds the window: the lists filled, the start-up settings read, the first
    // scan done. `caption` is the frame's title.
    void SetupWindow(DocumentTitle& caption);

    bool CanClose() override;
    bool HandlesCommand(int id) const override;
    void Command(int id) override;
    std::optional<bool> CommandChecked(int id) const override;

    void FillTypeList();
    void FillDriveList();
    void DriveChanged();
    void ReadCurDir();
    void DirListDblClk();
    void PatternEdited(const QString& text);
    void PatternPicked(int index);
    void TimerFired();
    void MarkChanged();
    void RunFile();
    void Stamp();
    // View > Long File Names: the list and the dialogs show host names, or short names again.
    // Not kept in the settings or the defaults file, whose lines have no room for it.
    void ToggleLongFileNames();
    // Entries > Shift Dates..., Dates from Pictures and Dates from Names...: the offset or the
    // pattern asked, then the selected files' new dates previewed and, once confirmed, set.
    void ShiftDates();
    void DatesFromPictures();
    void DatesFromNames();

    // The control of the template with this id.
    QWidget* Control(int id) const;
    TDrawLB& FileList() const { return *m_fileList; }
    TDrawDirLB& DirList() const { return *m_dirList; }
    TDrawDrvCB& DriveList() const { return *m_driveList; }
    TVxComboBox& TypeList() const { return *m_typeList; }
    StatusFields& Status() const { return *m_status; }
    StampFieldControls& StampControlsOf() const { return *m_stampControls; }
    RefreshTimer& Refresh() const { return *m_refresh; }
    Catalogue& Catalog() const { return *m_catalogue; }
    SettingsFiles& Settings() const { return *m_settings; }
    StampTime& StampTimeOf() { return m_stamp; }
    const std::string& CurDir() const { return m_browser.CurDir(); }
    int CurDirIndex() const { return m_browser.CurrentIndex(); }
    // The base units that measure the template: the dialog font's, widened so that the template
    // fills the frame.
    BaseUnits TemplateUnits() const { return m_units; }
    // The size the template takes in the dialog font.
    QSize sizeHint() const override { return m_templateSize; }

signals:
    // A scan has refilled the file list.
    void scanFinished();

protected:
    // Enter that no control takes presses the default button, S T A M P, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    // Enter in a control acts where the focus is: see EnterActionFor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(const ResourceModule& module, const SystemColours& colours);
    void BuildLogic(MainWindowHosts hosts);
    void ConnectNotifications();
    void Place(QWidget* control, int id, QRect dialogUnits);
    // What the commands reach of the window as it is now.
    CommandContext Context();
    // Copy, Move and Delete: the input dialog, then the run in the copy dialog.
    void FileOp(std::string_view caption, FileOpMode mode);
    // The plan of the selected files from `source` in the preview, applied when confirmed.
    void PreviewStamp(std::string_view title, DateSource& source);
    // Entries > Undo Last Change: the last run not undone, after the preview is confirmed.
    void UndoLastChange();
    void RestoreTotals(const std::string& previous);
    // The scan and what it has to say; `listed` as for Catalogue::ScanDirectory.
    void Rescan(std::optional<DirectorySnapshot> listed);
    // The browser's lines in the directory list, its directory in the status line, then a refresh.
    void ShowDirectories();
    void EnterPressed(EnterAction action);

    struct CommandRow;
    static std::span<const CommandRow> Commands();
    static const CommandRow* FindCommand(int id);

    const ResourceModule& m_module;
    const SystemClock& m_clock;
    InputDialog& m_input;
    ChangePreview* m_preview;
    BaseUnits m_units { 0, 0 };
    QSize m_templateSize;
    std::map<int, QWidget*> m_controls;

    TDrawDrvCB* m_driveList { nullptr };
    TDrawDirLB* m_dirList { nullptr };
    TVxComboBox* m_typeList { nullptr };
    TDrawLB* m_fileList { nullptr };
    TVxButton* m_clockButton { nullptr };
    QPushButton* m_stampButton { nullptr };

    StampTime m_stamp;
    CaptionRelay m_caption;
    std::unique_ptr<StatusFields> m_status;
    std::unique_ptr<WindowCursor> m_cursor;
    std::unique_ptr<RefreshTimer> m_refresh;
    std::unique_ptr<StampFieldControls> m_stampControls;
    std::unique_ptr<TypeListField> m_patternField;
    std::unique_ptr<Messages> m_messages;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<SettingsFiles> m_settings;
    std::unique_ptr<QtPropertiesDialog> m_properties;

    DirectoryBrowser m_browser;
    // The links last said to be left alone, said again only when they change.
    std::vector<std::string> m_refusedLinksShown;
    // What was last typed into the date commands' questions, offered again.
    std::string m_lastOffset;
    std::string m_lastPattern;
};

}
