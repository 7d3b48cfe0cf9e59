/*
 * Fills a multiple-selection list for the catalogue and turns mouse, keyboard and menu input into
 * signals. Menu choices go through SendCommand, which either changes the selection here or passes
 * the request on as a signal. Code that changes the list holds a guard that raises a shared depth
 * counter, and the list's own selection changes are reported only while that counter is zero.
 * Insertion also gathers the widest name and size, which the delegate asks for through a callback.
 */
#include "TDrawLB.h"
#include "OwnerDrawnDelegates.h"
#include "QtText.h"
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace zarvo {

namespace {

// The selection changes it makes are the program's, not the user's.
class ProgramChange {
public:
    explicit ProgramChange(int& depth)
        : m_depth(depth)
    {
        // A count rather than a flag, because guards nest: SelectAllItems holds one while
        // SetCaretIndex takes another, so the depth runs 1, 2, 1, 0 and the list stays quiet until
        // the outer guard ends.
        ++m_depth;
    }
    ~ProgramChange() { --m_depth; }
    // A copy would lower the depth without ever having raised it.
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    int& m_depth;
};

bool RightButtonOnly(const QMouseEvent* event)
{
    // On a release, buttons() no longer holds the button let go, and on a move button() is empty,
    // so the two are joined. If the left button is down as well, the list handles the event as
    // usual.
    const Qt::MouseButtons involved = event->buttons() | event->button();
    return (involved & Qt::RightButton) && !(involved & Qt::LeftButton);
}

}

TDrawLB::TDrawLB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours)
    : TVxListBox(parent, id, ListOrder::Sorted) // the catalogue inserts its lines by position
    , m_pictures(module)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new FileItemDelegate(
        m_pictures, colours, [this] { return LongNameColumns(); }, this));
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_programChanges == 0)
            emit selectionNotified();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit doubleClickNotified(); });
}

std::unique_ptr<QMenu> TDrawLB::ContextMenu()
{
    // Both the list and the returned pointer can delete the menu. Deleting the menu first detaches
    // it from the list, so the caller must let go of it before the list is destroyed.
    auto menu = std::make_unique<QMenu>(this);
    for (const FileListMenuEntry& entry : FileListMenuEntries) {
        if (entry.text.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QtText(entry.text));
        action->setData(entry.id);
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
    }
    return menu;
}

void TDrawLB::SendCommand(int id)
{
    switch (RouteOf(id)) {
    case FileListCommandRoute::SelectAll:
        SelectAllItems(SelectionChange::SelectEverything);
        break;
    case FileListCommandRoute::SelectNone:
        SelectAllItems(SelectionChange::SelectNothing);
        break;
    case FileListCommandRoute::MainWindowCommand:
        emit mainWindowCommand(id);
        break;
    case FileListCommandRoute::ViewFile:
        emit doubleClickNotified();
        break;
    case FileListCommandRoute::StampFiles:
        emit stampRequested();
        break;
    case FileListCommandRoute::Unknown:
        break;
    }
}

// The guard silences the list's own signal, and one notification is sent by hand at the end, even
// if the selection was already as asked.
void TDrawLB::SelectAllItems(SelectionChange change)
{
    {
        ProgramChange quiet(m_programChanges);
        const bool everything = change == SelectionChange::SelectEverything;
        if (everything)
            selectAll();
        else
            clearSelection();
        // On an empty list these positions are -1 and 0, both out of range, and SetCaretIndex
        // ignores them.
        SetCaretIndex(everything ? count() - 1 : 0);
    }
    emit selectionNotified();
}

void TDrawLB::ClearList()
{
    // Clearing removes selected items too, which must not pass for the user's change.
    ProgramChange quiet(m_programChanges);
    TVxListBox::ClearList();
    m_widest = {};
}

void TDrawLB::InsertLine(int position, std::string_view line)
{
    ProgramChange quiet(m_programChanges);
    InsertString(line, position);
    if (m_names == NameForm::Host) {
        const ListLineParts parts = SplitLongNameLine(line);
        const QFontMetrics metrics = fontMetrics();
        // Kept as a running maximum: names 80, 120 and 95 pixels wide leave 120. Deleting a line
        // does not shrink it; only ClearList starts it over.
        m_widest.name = std::max(m_widest.name, metrics.horizontalAdvance(QtText(parts.name)));
        m_widest.size = std::max(m_widest.size, metrics.horizontalAdvance(QtText(parts.size)));
    }
}

// Set this before inserting lines: those already in the list are not measured again when the form
// changes.
void TDrawLB::SetNameForm(NameForm form)
{
    m_names = form;
}

std::optional<WideColumns> TDrawLB::LongNameColumns() const
{
    return m_names == NameForm::Host ? std::optional(m_widest) : std::nullopt;
}

int TDrawLB::LineCount() const
{
    return count();
}

std::vector<int> TDrawLB::SelectedPositions() const
{
    // Collected from top to bottom, so the positions ascend whatever order the items were selected
    // in.
    std::vector<int> positions;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            positions.push_back(i);
    return positions;
}

int TDrawLB::CaretIndex() const
{
    return currentRow();
}

void TDrawLB::SetCaretIndex(int position)
{
    if (position < 0 || position >= count())
        return;
    ProgramChange quiet(m_programChanges);
    const QModelIndex caret = model()->index(position, 0);
    // NoUpdate moves the caret and leaves the selection as it is.
    selectionModel()->setCurrentIndex(caret, QItemSelectionModel::NoUpdate);
    scrollTo(caret);
}

// The right button never reaches the list's own handling, which would select the item under it.
void TDrawLB::mousePressEvent(QMouseEvent* event)
{
    if (!RightButtonOnly(event)) {
        TVxListBox::mousePressEvent(event);
        return;
    }
    event->accept();
    // A middle press while the right button is held also gets here, and is swallowed without
    // opening a second menu.
    if (event->button() == Qt::RightButton)
        ShowContextMenu(event->position().toPoint());
}

void TDrawLB::mouseReleaseEvent(QMouseEvent* event)
{
    if (RightButtonOnly(event))
        event->accept();
    else
        TVxListBox::mouseReleaseEvent(event);
}

void TDrawLB::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (RightButtonOnly(event))
        event->accept();
    else
        TVxListBox::mouseDoubleClickEvent(event);
}

void TDrawLB::mouseMoveEvent(QMouseEvent* event)
{
    if (RightButtonOnly(event))
        event->accept();
    else
        TVxListBox::mouseMoveEvent(event);
}

// The mouse's menu came with the press; the keyboard's (the menu key, Shift+F10) comes here, at
// the caret's item.
void TDrawLB::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    // Without a current item the rectangle is invalid, and the menu opens at the viewport's top
    // left corner.
    const QRect caret = visualRect(currentIndex());
    ShowContextMenu(caret.isValid() ? caret.center() : QPoint(0, 0));
}

void TDrawLB::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The keyboard reason is what gets this event past the check in contextMenuEvent; its
        // position is not read there.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), mapToGlobal(QPoint()));
        contextMenuEvent(&menu);
        return;
    }
    TVxListBox::keyPressEvent(event);
}

void TDrawLB::ShowContextMenu(QPoint at)
{
    const std::unique_ptr<QMenu> menu = ContextMenu();
    // exec returns once the menu closes, so the menu outlives the choice made in it. `at` is in
    // viewport coordinates.
    menu->exec(viewport()->mapToGlobal(at));
}

}
