#include "ZarvoMain.h"
#include "AskTextDlg.h"
#include "QtChangePreview.h"
#include "QtText.h"
#include "SystemColours.h"
#include "DialogUnits.h"
#include "EnterKey.h"
#include "FocusedPushButton.h"
#include "MenuResource.h"
#include "Placement.h"
#include "QtCopyDialog.h"
#include "QtPropertiesDialog.h"
#include "RefreshTimer.h"
#include "StampFieldControls.h"
#include "StatusFields.h"
#include "TDrawDirLB.h"
#include "TDrawDrvCB.h"
#include "TDrawLB.h"
#include "TVxButton.h"
#include "TVxComboBox.h"
#include "TypeListField.h"
#include "WindowCursor.h"
#include "ZarvoAccessibility.h"
#include "catalogue/Formatting.h"
#include "catalogue/FreeSpaceText.h"
#include "catalogue/EntryRefusal.h"
#include "catalogue/RefreshListing.h"
#include "catalogue/RunFile.h"
#include "fileops/FileOpCommand.h"
#include "fileops/PropertiesCommand.h"
#include "fileops/RenameCommand.h"
#include "journal/UndoRun.h"
#include "messages/MessageIds.h"
#include "stamping/BackupFile.h"
#include "stamping/DateSources.h"
#include "stamping/NameDate.h"
#include "stamping/PictureDate.h"
#include "stamping/PictureDateSource.h"
#include "stamping/StampPreview.h"
#include "stamping/StampRun.h"
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <utility>

namespace zarvo {

namespace {

// Template 2000, in dialog units.
constexpr int TemplateWidth = 343;
constexpr int TemplateHeight = 238;

struct FieldRow {
    int id;
    Units at;
    int limit;
    const char* label;
    Units labelAt;
};

// The date and time fields with their labels above them and their text limits.
constexpr std::array<FieldRow, 6> StampFieldRows { {
    { 125, { 8, 18, 13, 12 }, 2, "Mon.", { 8, 7, 16, 9 } },
    { 126, { 27, 18, 13, 12 }, 2, "Day", { 27, 7, 16, 9 } },
    { 127, { 46, 18, 21, 12 }, 4, "Year", { 46, 7, 18, 9 } },
    { 128, { 77, 18, 13, 12 }, 2, "Hr.", { 77, 7, 16, 9 } },
    { 129, { 96, 18, 13, 12 }, 2, "Min.", { 96, 7, 16, 9 } },
    { 130, { 115, 18, 13, 12 }, 2, "Sec.", { 115, 7, 16, 9 } },
} };

struct LabelRow {
    const char* text;
    Units at;
};

constexpr std::array<LabelRow, 3> ListLabels { {
    { "Drives:", { 246, 40, 24, 8 } },
    { "Directories:", { 246, 69, 40, 9 } },
    { "List Files of Type:", { 246, 187, 60, 9 } },
} };

constexpr std::array<NamedControl, 4> StatusRows { {
    { 150, { 10, 221, 103, 10 }, "Totals" },
    { 151, { 120, 221, 102, 10 }, "Selection" },
    { 152, { 230, 221, 101, 10 }, "Free space" },
    { 153, { 246, 78, 91, 10 }, "Current directory" },
} };

constexpr std::array<Units, 3> StatusFrames { { { 7, 220, 109, 12 }, { 117, 220, 108, 12 }, { 226, 220, 108, 12 } } };
constexpr Units StatusRule { -4, 218, 349, 1 };

// The selection fields' heights as the template's item heights give them, with their border.
constexpr int DriveItemHeight = 22;
constexpr int TypeItemHeight = 21;
constexpr int ComboBorder = 4;

QRect InUnits(BaseUnits units, Units at)
{
    return DialogUnitRect(units, at);
}

// The status line's own font, variable pitch, Swiss family: 11 pixels where the old face
// had 14, the largest size at which a field of 10 units holds its longest texts.
QFont StatusFont(const QFont& textFont)
{
    QFont font = textFont;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

QFrame* BlackFrame(QWidget* parent, QFrame::Shape shape)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setLineWidth(1);
    PaintBlack(*frame);
    frame->setAutoFillBackground(shape == QFrame::NoFrame);
    return frame;
}

}

ZarvoMain::ZarvoMain(const ResourceModule& module, const SystemColours& colours, MainWindowHosts hosts, QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_clock(hosts.clock)
    , m_input(hosts.input)
    , m_preview(hosts.preview)
{
    setAccessibleName("Dialog Client");
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    const QFont unitsFont = DialogFont(font());
    setFont(DialogTextFont(unitsFont));
    // The dialog font's measure left some 80 pixels of the frame empty at the right, and the rule
    // above the status line stopped short of the frame's edge.
    const BaseUnits fontUnits = FontBaseUnits(QFontMetrics(unitsFont));
    m_units = { FillingAcross(fontUnits.across, TemplateWidth, FrameWidth), fontUnits.down };
    BuildControls(module, colours);
    BuildLogic(hosts);
    ConnectNotifications();
}

ZarvoMain::~ZarvoMain() = default;

void ZarvoMain::Place(QWidget* control, int id, QRect rect)
{
    control->setGeometry(WholeDevicePixels(*this, rect));
    if (id > 0) {
        NameControl(*control, id);
        m_controls[id] = control;
    }
}

// The controls in the template's order, which is also their tab order.
void ZarvoMain::BuildControls(const ResourceModule& module, const SystemColours& colours)
{
    const BaseUnits metrics = m_units;
    m_templateSize = DialogUnitRect(metrics, { 0, 0, TemplateWidth, TemplateHeight }).size();

    m_dirList = new TDrawDirLB(this, 133, module, colours);
    m_dirList->setAccessibleName("Directories:");
    m_dirList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(m_dirList, 133, InUnits(metrics, { 247, 92, 87, 94 }));

    m_typeList = new TVxComboBox(this, 134, ListOrder::AsAdded);
    m_typeList->setEditable(true);
    m_typeList->setInsertPolicy(QComboBox::NoInsert);
    m_typeList->setAccessibleName("List Files of Type:");
    m_typeList->lineEdit()->setAccessibleName("List Files of Type:");
    QRect typeAt = InUnits(metrics, { 246, 197, 88, 50 });
    typeAt.setHeight(TypeItemHeight + ComboBorder);
    Place(m_typeList, 134, typeAt);

    m_fileList = new TDrawLB(this, 132, module, colours);
    m_fileList->setAccessibleName("Files");
    m_fileList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(m_fileList, 132, InUnits(metrics, { 8, 42, 228, 168 }));

    std::array<QLineEdit*, 6> fields {};
    for (size_t i = 0; i < StampFieldRows.size(); ++i) {
        const FieldRow& row = StampFieldRows[i];
        auto* field = new QLineEdit(this);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setMaxLength(row.limit);
        field->setAccessibleName(row.label);
        Place(field, row.id, InUnits(metrics, row.at));
        fields[i] = field;
    }

    m_clockButton = new TVxButton(this, 131, module, colours, m_stamp.StampPM);
    // Where the template puts it, as large as one cell of its picture, which it shows whole: the
    // template's box, measured in this font, is narrower than the cell.
    Place(m_clockButton, 131, QRect(InUnits(metrics, { 135, 18, 15, 13 }).topLeft(), m_clockButton->sizeHint()));

    auto* useSettings = new QRadioButton("Use settings", this);
    Place(useSettings, 137, InUnits(metrics, { 165, 9, 66, 12 }));
    auto* useSystemTime = new QRadioButton("Use system time", this);
    // The old check mark stood closer to its text; the style's wider gap would cut the text.
    for (QRadioButton* radio : { useSettings, useSystemTime })
        radio->setStyleSheet("QRadioButton { spacing: 1px; }");
    Place(useSystemTime, 138, InUnits(metrics, { 165, 21, 66, 12 }));

    m_driveList = new TDrawDrvCB(this, 135, module, colours);
    m_driveList->setAccessibleName("Drives:");
    QRect driveAt = InUnits(metrics, { 246, 50, 88, 49 });
    driveAt.setHeight(DriveItemHeight + ComboBorder);
    Place(m_driveList, 135, driveAt);

    // Over the status line, drawing nothing: what screen readers read as the window's status bar.
    QWidget* statusBar = NewStatusBar(this);
    statusBar->setGeometry(InUnits(metrics, StatusRule).united(InUnits(metrics, StatusFrames.back())));
    std::array<QLabel*, 4> statusLabels {};
    const QFont statusFont = StatusFont(font());
    for (size_t i = 0; i < StatusRows.size(); ++i) {
        auto* label = new QLabel(this);
        label->setFont(statusFont);
        label->setAccessibleName(StatusRows[i].name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Place(label, StatusRows[i].id, InUnits(metrics, StatusRows[i].at));
        statusLabels[i] = label;
    }

    m_stampButton = new FocusedPushButton("S T A M P", this);
    m_stampButton->setAccessibleName("Stamp"); // not spelled out letter by letter
    m_stampButton->setDefault(true);
    Place(m_stampButton, 136, InUnits(metrics, { 246, 8, 88, 23 }));

    for (const FieldRow& row : StampFieldRows) {
        auto* label = new QLabel(row.label, this);
        label->setBuddy(m_controls[row.id]);
        Place(label, -1, InUnits(metrics, row.labelAt));
    }
    // Each list's label names it to assistive technology too.
    const std::array<QWidget*, 3> labelled { m_driveList, m_dirList, m_typeList };
    for (size_t i = 0; i < ListLabels.size(); ++i) {
        auto* label = new QLabel(ListLabels[i].text, this);
        label->setBuddy(labelled[i]);
        Place(label, -1, InUnits(metrics, ListLabels[i].at));
    }
    Place(BlackFrame(this, QFrame::NoFrame), -1, InUnits(metrics, StatusRule));
    for (const Units& frame : StatusFrames)
        Place(BlackFrame(this, QFrame::Box), -1, InUnits(metrics, frame));
    // The frames are drawn under the fields they surround.
    for (QLabel* label : statusLabels)
        label->raise();
    statusBar->raise();

    m_status = std::make_unique<StatusFields>(statusLabels, *statusBar);
    m_stampControls = std::make_unique<StampFieldControls>(fields, *useSettings, *useSystemTime, *m_clockButton);
    m_patternField = std::make_unique<TypeListField>(*m_typeList);
}

void ZarvoMain::BuildLogic(MainWindowHosts hosts)
{
    m_cursor = std::make_unique<WindowCursor>(*this);
    m_refresh = std::make_unique<RefreshTimer>(*m_status, *m_cursor, [this] { TimerFired(); });
    m_messages = std::make_unique<Messages>(m_module, hosts.boxes);
    m_catalogue = std::make_unique<Catalogue>(*m_fileList, *m_status, *m_cursor);
    m_settings = std::make_unique<SettingsFiles>(*m_catalogue, m_stamp, m_clock, *m_messages,
        SettingsWindow { *m_stampControls, *m_patternField, m_caption, hosts.dialogs, *m_cursor, *m_refresh });
    m_properties = std::make_unique<QtPropertiesDialog>(this);
}

// Only the user's own edits and choices count: the program's changes to the same controls
// (a settings load filling them) notify nothing.
void ZarvoMain::ConnectNotifications()
{
    for (const auto& [id, control] : m_controls)
        control->installEventFilter(this);
    m_typeList->lineEdit()->installEventFilter(this);
    connect(m_driveList, &QComboBox::activated, this, [this] { DriveChanged(); });
    connect(m_dirList, &QListWidget::itemDoubleClicked, this, [this] { DirListDblClk(); });
    connect(m_dirList, &TDrawDirLB::itemActionRequested, this, [this] { DirListDblClk(); });
    connect(m_typeList->lineEdit(), &QLineEdit::textEdited, this, &ZarvoMain::PatternEdited);
    connect(m_typeList, &QComboBox::activated, this, &ZarvoMain::PatternPicked);
    connect(m_fileList, &TDrawLB::selectionNotified, this, [this] { m_catalogue->ShowSelectionStatus(); });
    connect(m_fileList, &TDrawLB::doubleClickNotified, this, &ZarvoMain::RunFile);
    connect(m_fileList, &TDrawLB::stampRequested, this, &ZarvoMain::Stamp);
    // Queued, as from the menu: the dialog a command runs must not hold up the context menu.
    connect(
        m_fileList, &TDrawLB::mainWindowCommand, this,
        [this](int id) {
            if (HandlesCommand(id))
                Command(id);
        },
        Qt::QueuedConnection);
    connect(m_stampButton, &QPushButton::clicked, this, &ZarvoMain::Stamp);
    for (const FieldRow& row : StampFieldRows)
        connect(static_cast<QLineEdit*>(m_controls[row.id]), &QLineEdit::textEdited, this, &ZarvoMain::MarkChanged);
    connect(m_clockButton, &QAbstractButton::clicked, this, &ZarvoMain::MarkChanged);
}

void ZarvoMain::SetupWindow(DocumentTitle& caption)
{
    m_caption.Attach(caption);
    FillTypeList();
    m_settings->ReadSettingsFile(SettingsSource::Defaults);
    FillDriveList();
    DriveChanged();
    // The scan the set-up asked for, at once and from the directory just read for the directory
    // list: the delay is there to gather later requests into one scan, and none is to come.
    if (m_refresh->Withdraw() == ScanWaiting::Waiting)
        Rescan(m_browser.TakeListing());
    m_settings->SettingsChanged = 0;
}

QWidget* ZarvoMain::Control(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void ZarvoMain::FillTypeList()
{
    for (MessageId id = msg::FirstFileType; id <= msg::LastFileType; ++id)
        m_typeList->AddString(m_module.LoadString(id).substr(0, 29));
}

void ZarvoMain::FillDriveList()
{
    m_driveList->ClearList();
    for (const std::string& name : m_browser.ReadDrives())
        m_driveList->AddString(name);
    m_driveList->SetSelString(DriveName(m_browser.Drive()), 0);
}

void ZarvoMain::RestoreTotals(const std::string& previous)
{
    m_status->SetFieldText(StatusField::Totals, previous);
    m_cursor->ShowArrowCursor();
}

void ZarvoMain::DriveChanged()
{
    const std::string previous = m_status->FieldText(StatusField::Totals);
    m_cursor->ShowWaitCursor();
    m_status->SetFieldText(StatusField::Totals, "Working.");
    const char letter = m_browser.DriveOf(m_driveList->GetString(m_driveList->GetSelIndex()));
    if (m_browser.ChangeDrive(letter) == BrowseOutcome::Refused) {
        // The drive stays the one it was, and the list says so again.
        m_driveList->SetSelString(DriveName(m_browser.Drive()), 0);
        RestoreTotals(previous);
        m_messages->ShowMessage(msg::DirectoryUnreadable, DriveName(letter));
        return;
    }
    ShowFreeSpace(*m_status);
    ReadCurDir();
}

void ZarvoMain::ReadCurDir()
{
    if (m_browser.ReadCurDir() == BrowseOutcome::Refused) {
        m_messages->ShowMessage(msg::DirectoryUnreadable, DriveName(m_browser.Drive()));
        m_cursor->ShowArrowCursor();
        return;
    }
    ShowDirectories();
}

void ZarvoMain::ShowDirectories()
{
    m_dirList->ClearList();
    const std::vector<DirectoryLine>& lines = m_browser.Lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        m_dirList->InsertString(lines[index].text, static_cast<int>(index));
        m_dirList->SetLevel(static_cast<int>(index), lines[index].level);
    }
    const int current = m_browser.CurrentIndex();
    m_dirList->SetSelIndex(current);
    m_dirList->SetCurrentDirectoryItem(current);
    std::string path = m_browser.CurDir();
    m_status->SetFieldText(StatusField::Directory, AbbreviatePath(21, 2, path));
    m_refresh->RequestRefresh();
}

void ZarvoMain::DirListDblClk()
{
    const std::optional<std::string> target = m_browser.TargetOf(m_dirList->GetSelIndex());
    if (!target)
        return;
    const std::string previous = m_status->FieldText(StatusField::Totals);
    m_cursor->ShowWaitCursor();
    m_status->SetFieldText(StatusField::Totals, "Working..");
    if (m_browser.Enter(*target) == BrowseOutcome::Refused) {
        RestoreTotals(previous);
        m_messages->ShowMessage(msg::DirectoryUnreadable, *target);
        return;
    }
    ShowDirectories();
}

void ZarvoMain::PatternEdited(const QString& text)
{
    m_catalogue->PatternList = text.left(79).toStdString();
    m_refresh->RequestRefresh();
    MarkChanged();
}

void ZarvoMain::PatternPicked(int index)
{
    m_catalogue->PatternList = m_typeList->GetString(index);
    m_patternField->SetPatternText(m_catalogue->PatternList);
    MarkChanged();
    m_refresh->RequestRefresh();
}

void ZarvoMain::TimerFired()
{
    Rescan(std::nullopt);
}

void ZarvoMain::Rescan(std::optional<DirectorySnapshot> listed)
{
    // A directory that cannot be read whole has been said and lists nothing; a pattern too long
    // to search for is said in field 150, without a box at every key typed.
    RefreshListing(*m_catalogue, *m_status, *m_messages, std::move(listed));
    if (m_catalogue->LastScan.refusedLinks != m_refusedLinksShown) {
        m_refusedLinksShown = m_catalogue->LastScan.refusedLinks;
        ReportRefusedLinks(m_catalogue->LastScan, *m_messages);
    }
    emit scanFinished();
}

// The lines are built again from the listing as it stands: no new scan.
void ZarvoMain::ToggleLongFileNames()
{
    m_catalogue->Names = m_catalogue->Names == NameForm::Host ? NameForm::Short : NameForm::Host;
    m_fileList->SetNameForm(m_catalogue->Names);
    m_catalogue->OrderCatalogue(m_catalogue->Count());
}

void ZarvoMain::MarkChanged()
{
    m_settings->MarkChanged();
}

void ZarvoMain::RunFile()
{
    zarvo::RunFile(*m_catalogue, *m_messages);
}

CommandContext ZarvoMain::Context()
{
    return { m_catalogue->Table, m_catalogue->Snapshot, m_catalogue->LastScan, m_browser.CurDir(), *m_fileList,
        *m_status, *m_cursor, *m_refresh, *m_messages, m_input, m_catalogue->Names };
}

void ZarvoMain::Stamp()
{
    CommandContext context = Context();
    (void)StampCommand(m_stamp, *m_stampControls, m_clock, context);
}

void ZarvoMain::PreviewStamp(std::string_view title, DateSource& source)
{
    CommandContext context = Context();
    QtChangePreview ownPreview(this);
    (void)PreviewAndStamp(title, source, context, m_preview ? *m_preview : ownPreview);
}

// Asked again, with what was typed, until it reads as an offset or the user cancels.
void ZarvoMain::ShiftDates()
{
    for (;;) {
        const std::optional<std::string> typed = AskTextDlg::Ask(
            { "Shift Dates", "&Offset:", "as +1h, -0:30:00, +2d3h or -1.5s", QtText(m_lastOffset) }, this);
        if (!typed)
            return;
        m_lastOffset = *typed;
        if (const std::optional<TimeOffset> offset = ParseTimeOffset(*typed)) {
            ShiftSource source(*offset);
            PreviewStamp("Shift Dates", source);
            return;
        }
        m_messages->ShowMessage(msg::OffsetNotValid, *typed);
    }
}

void ZarvoMain::DatesFromPictures()
{
    if (!LoadPictureReader().ok()) {
        m_messages->ShowMessage(msg::PictureReaderMissing, PictureReaderPath());
        return;
    }
    PictureDateSource source(m_catalogue->Snapshot);
    PreviewStamp("Dates from Pictures", source);
}

// An empty pattern looks for the forms cameras, phones and screenshots give their files.
void ZarvoMain::DatesFromNames()
{
    for (;;) {
        const std::optional<std::string> typed = AskTextDlg::Ask(
            { "Dates from Names", "&Pattern:", "as IMG_%Y%m%d_%H%M%S; empty: the common forms", QtText(m_lastPattern) },
            this);
        if (!typed)
            return;
        m_lastPattern = *typed;
        if (typed->empty()) {
            NameDateSource source;
            PreviewStamp("Dates from Names", source);
            return;
        }
        Result<NamePattern, std::string> pattern = NamePattern::Parse(*typed);
        if (pattern.ok()) {
            NameDateSource source(pattern.release_value());
            PreviewStamp("Dates from Names", source);
            return;
        }
        m_messages->ShowMessage(msg::PatternNotUsable, pattern.error());
    }
}

void ZarvoMain::FileOp(std::string_view caption, FileOpMode mode)
{
    CommandContext context = Context();
    QtCopyDialog dialog(m_module, this);
    (void)FileOpCommand(caption, mode, context, dialog);
}

void ZarvoMain::UndoLastChange()
{
    QtChangePreview ownPreview(this);
    (void)UndoRun(std::nullopt, *m_messages, m_preview ? m_preview : &ownPreview);
    m_refresh->RequestRefresh();
}

namespace {

// Return, or Enter on the keypad, which carries the keypad modifier.
bool IsEnter(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

int TemplateIdOf(const std::map<int, QWidget*>& controls, const QWidget* focus)
{
    for (const auto& [id, control] : controls)
        if (focus && (focus == control || control->isAncestorOf(focus)))
            return id;
    return 0;
}

}

bool ZarvoMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event)) && watched->isWidgetType()) {
        // An open drop-down list takes its own Enter.
        if (m_driveList->view()->isVisible() || m_typeList->view()->isVisible())
            return false;
        EnterPressed(EnterActionFor(TemplateIdOf(m_controls, static_cast<QWidget*>(watched))));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ZarvoMain::EnterPressed(EnterAction action)
{
    switch (action) {
    case EnterAction::EnterDirectory:
        DirListDblClk();
        return;
    case EnterAction::ApplyPattern:
        m_catalogue->PatternList = m_typeList->currentText().left(79).toStdString();
        m_refresh->RefreshNow();
        return;
    case EnterAction::TakeDrive:
        DriveChanged();
        return;
    case EnterAction::PressDefaultButton:
        m_stampButton->click();
        return;
    }
}

void ZarvoMain::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event)) {
        m_stampButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ZarvoMain::CanClose()
{
    return m_settings->CanClose() == Proceed::GoOn;
}

// The commands of the File, View and Entries menus: what each does and, for those with a check
// mark, whether it is set.
struct ZarvoMain::CommandRow {
    int id;
    void (*run)(ZarvoMain& window);
    bool (*checked)(const ZarvoMain& window) = nullptr;
};

std::span<const ZarvoMain::CommandRow> ZarvoMain::Commands()
{
    static constexpr CommandRow rows[] = {
        { cmd::Load, [](ZarvoMain& w) { w.m_settings->LoadSettings(); } },
        { cmd::Save, [](ZarvoMain& w) { (void)w.m_settings->SaveSettings(); } },
        { cmd::SaveAs, [](ZarvoMain& w) { (void)w.m_settings->SaveSettingsAs(); } },
        { cmd::Revert, [](ZarvoMain& w) { w.m_settings->RevertSettings(); } },
        { cmd::SortByName, [](ZarvoMain& w) { w.m_catalogue->SortCommand(SortKey::Name); },
            [](const ZarvoMain& w) { return w.m_catalogue->Sort.SortByName != 0; } },
        { cmd::SortByType, [](ZarvoMain& w) { w.m_catalogue->SortCommand(SortKey::Type); },
            [](const ZarvoMain& w) { return w.m_catalogue->Sort.SortByType != 0; } },
        { cmd::SortBySize, [](ZarvoMain& w) { w.m_catalogue->SortCommand(SortKey::Size); },
            [](const ZarvoMain& w) { return w.m_catalogue->Sort.SortBySize != 0; } },
        { cmd::SortByDate, [](ZarvoMain& w) { w.m_catalogue->SortCommand(SortKey::Date); },
            [](const ZarvoMain& w) { return w.m_catalogue->Sort.SortByDate != 0; } },
        { cmd::ViewAllFiles, [](ZarvoMain& w) { w.m_catalogue->ToggleViewAll(*w.m_refresh); },
            [](const ZarvoMain& w) { return w.m_catalogue->ViewAllFiles != 0; } },
        { cmd::LongFileNames, [](ZarvoMain& w) { w.ToggleLongFileNames(); },
            [](const ZarvoMain& w) { return w.m_catalogue->Names == NameForm::Host; } },
        { cmd::BackUpEntries,
            [](ZarvoMain& w) {
                CommandContext context = w.Context();
                (void)BackUpEntries(w.m_browser.CurDir(), context);
            } },
        { cmd::RestoreEntries,
            [](ZarvoMain& w) {
                CommandContext context = w.Context();
                (void)RestoreEntries(w.m_browser.CurDir(), context);
            } },
        { cmd::UndoLastChange, [](ZarvoMain& w) { w.UndoLastChange(); } },
        { cmd::Copy, [](ZarvoMain& w) { w.FileOp("Copy", ModeCopy); } },
        { cmd::Move, [](ZarvoMain& w) { w.FileOp("Move", ModeMove); } },
        { cmd::Delete, [](ZarvoMain& w) { w.FileOp("Delete", ModeDelete); } },
        { cmd::Rename,
            [](ZarvoMain& w) {
                CommandContext files = w.Context();
                (void)RenameCommand(files);
            } },
        { cmd::Properties,
            [](ZarvoMain& w) {
                CommandContext files = w.Context();
                (void)PropertiesCommand(files, *w.m_properties, w.m_catalogue->SelectedBytesText);
            } },
        { cmd::ShiftDates, [](ZarvoMain& w) { w.ShiftDates(); } },
        { cmd::DatesFromPictures, [](ZarvoMain& w) { w.DatesFromPictures(); } },
        { cmd::DatesFromNames, [](ZarvoMain& w) { w.DatesFromNames(); } },
    };
    return rows;
}

const ZarvoMain::CommandRow* ZarvoMain::FindCommand(int id)
{
    for (const CommandRow& row : Commands())
        if (row.id == id)
            return &row;
    return nullptr;
}

bool ZarvoMain::HandlesCommand(int id) const
{
    return FindCommand(id) != nullptr;
}

void ZarvoMain::Command(int id)
{
    if (const CommandRow* row = FindCommand(id))
        row->run(*this);
}

std::optional<bool> ZarvoMain::CommandChecked(int id) const
{
    const CommandRow* row = FindCommand(id);
    if (!row || !row->checked)
        return std::nullopt;
    return row->checked(*this);
}

}
