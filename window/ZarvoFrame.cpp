#include "ZarvoFrame.h"
#include "AboutBox.h"
#include "HelpWindow.h"
#include "MenuResource.h"
#include "ModuleImages.h"
#include "Placement.h"
#include "QtText.h"
#include "SystemSummary.h"
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace zarvo {

ZarvoFrame::ZarvoFrame(
    const ResourceModule& module, const QString& helpDocument, QWidget* client, FrameClient& commands)
    : QMainWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_module(module)
    , m_client(commands)
    , m_help(new HelpWindow(helpDocument, this))
    , m_clientArea(new QScrollArea(this))
    , m_summary([&module] { return SystemSummaryText(CurrentSystemFigures(), module); })
{
    setWindowTitle(Title);
    setAccessibleName(Title);
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon(ModulePicture(module, "Stamp"), 64))));
    // The client fills the area, never smaller than its template.
    if (client->sizeHint().isValid())
        client->setMinimumSize(client->sizeHint());
    m_clientArea->setFrameShape(QFrame::NoFrame);
    // The area only carries the client: never a stop of the keyboard's, which would take the
    // focus meant for the client's controls.
    m_clientArea->setFocusPolicy(Qt::NoFocus);
    m_clientArea->setWidgetResizable(true);
    m_clientArea->setWidget(client);
    setCentralWidget(m_clientArea);
    BuildMenu();
    UpdateCommands();
    // No sizing border: 600 x 420, or more where the machine's fonts make the client larger.
    // The client starts on a whole device pixel, as its controls do within it.
    const int step = DevicePixelStep(devicePixelRatioF());
    const int menuHeight = (menuBar()->sizeHint().height() + step - 1) / step * step;
    menuBar()->setFixedHeight(menuHeight);
    m_wantedSize = { std::max(FrameWidth, client->sizeHint().width()),
        std::max(FrameHeight, client->sizeHint().height() + menuHeight) };
    setFixedSize(m_wantedSize);
}

void ZarvoFrame::BuildMenu()
{
    for (const MenuPopup& popup : FrameMenuResource()) {
        QMenu* menu = menuBar()->addMenu(QtText(popup.text));
        // Enabled and checked as the client's state is when the menu opens.
        connect(menu, &QMenu::aboutToShow, this, &ZarvoFrame::UpdateCommands);
        for (const MenuItem& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QtText(item.text));
            action->setData(item.id);
            action->setProperty(CommandProperty, item.id);
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(QtText(item.shortcut), QKeySequence::PortableText));
            const int id = item.id;
            // Queued: a command that runs a modal box must not hold up whoever chose it (the menu,
            // or assistive technology waiting for the answer to its press).
            connect(
                action, &QAction::triggered, this, [this, id] { Dispatch(id); }, Qt::QueuedConnection);
            m_actions[id] = action;
        }
    }
}

bool ZarvoFrame::HandlesItself(int id) const
{
    return id == cmd::Exit || id == cmd::HelpIndex || id == cmd::HelpSearch || id == cmd::About;
}

void ZarvoFrame::UpdateCommands()
{
    for (const auto& [id, action] : m_actions) {
        action->setEnabled(HandlesItself(id) || m_client.HandlesCommand(id));
        const std::optional<bool> checked = m_client.CommandChecked(id);
        action->setCheckable(checked.has_value());
        action->setChecked(checked.value_or(false));
    }
}

QAction* ZarvoFrame::Action(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void ZarvoFrame::Dispatch(int id)
{
    switch (id) {
    case cmd::Exit:
        close();
        return;
    case cmd::HelpIndex:
        m_help->ShowIndex();
        return;
    case cmd::HelpSearch:
        m_help->ShowSearch();
        return;
    case cmd::About:
        ShowAbout();
        return;
    default:
        if (m_client.HandlesCommand(id)) {
            m_client.Command(id);
            UpdateCommands();
        }
    }
}

void ZarvoFrame::ShowAbout()
{
    AboutBox about(m_module, m_summary, this);
    about.exec();
}

// The program's title alone, or "Zarvo - WORK.ZVS" once a document is current; a positive index
// is added after a colon.
void ZarvoFrame::SetDocTitle(std::string_view docTitle, int index)
{
    if (index < 0)
        return;
    QString caption = Title;
    if (!docTitle.empty())
        caption += " - " + QtText(docTitle);
    if (index > 0)
        caption += ":" + QString::number(index);
    setWindowTitle(caption);
}

void ZarvoFrame::PlaceOn(const QScreen& screen)
{
    const QRect area = screen.geometry();
    const Placement place = FramePlacement(area.width(), area.height());
    FitOnScreen(screen, { area.x() + place.x, area.y() + place.y });
}

// What the window system adds around the frame: nothing until it has said.
QSize ZarvoFrame::BorderSize() const
{
    return frameGeometry().size() - geometry().size();
}

void ZarvoFrame::FitOnScreen(const QScreen& screen, QPoint wantedAt)
{
    const QRect free = screen.availableGeometry();
    const QSize border = BorderSize();
    const Placement fitted = FrameOnScreen({ wantedAt.x(), wantedAt.y(), m_wantedSize.width(), m_wantedSize.height() },
        { free.x(), free.y(), free.width(), free.height() }, border.width(), border.height());
    m_fittedBorder = border;
    m_wantedAt = wantedAt;
    // Scroll bars only where the frame is cut: a frame that holds its client shows none. Either
    // bar can make the other needed, so a cut frame may show both.
    const bool cut = fitted.width < m_wantedSize.width() || fitted.height < m_wantedSize.height();
    const Qt::ScrollBarPolicy bars = cut ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_clientArea->setHorizontalScrollBarPolicy(bars);
    m_clientArea->setVerticalScrollBarPolicy(bars);
    setFixedSize(fitted.width, fitted.height);
    // A frame that stands where it was asked to is left to the window system's own placing.
    if (QPoint(fitted.x, fitted.y) != wantedAt || !isVisible())
        move(fitted.x, fitted.y);
}

void ZarvoFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (screen() && BorderSize() != m_fittedBorder)
        FitOnScreen(*screen(), m_wantedAt);
}

// The client decides whether the program may close; closing ends the help window too.
void ZarvoFrame::closeEvent(QCloseEvent* event)
{
    if (!m_client.CanClose()) {
        event->ignore();
        return;
    }
    m_help->Quit();
    event->accept();
}

}
