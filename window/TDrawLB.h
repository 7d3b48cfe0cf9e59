#pragma once
// The file list: list lines drawn in three columns with the "Page" picture, multiple selection,
// and a context menu that a right click opens without touching the selection.
#include "FileListMenu.h"
#include "ItemPainter.h"
#include "TVxListBox.h"
#include "catalogue/Formatting.h"
#include "frontface/FileListView.h"
#include <QMenu>
#include <memory>
#include <optional>

namespace zarvo {

enum class SelectionChange { SelectEverything, SelectNothing };

class TDrawLB final : public TVxListBox, public FileListView {
    Q_OBJECT
public:
    TDrawLB(QWidget* parent, int id, const ResourceModule& module, const SystemColours& colours);

    // The menu a right click shows; each action carries its command id as its data.
    std::unique_ptr<QMenu> ContextMenu();
    // A command of the context menu, as it arrives when chosen.
    void SendCommand(int id);
    void SelectAllItems(SelectionChange change);
    // Lines that begin with short names, or with host names (View > Long File Names): the name
    // column widens for the widest name inserted since the list was cleared.
    void SetNameForm(NameForm form);
    // The widest name and size inserted, where the lines begin with host names; what the items
    // are laid out by.
    std::optional<WideColumns> LongNameColumns() const;

    // The file list as the catalogue sees it.
    void ClearList() override;
    void InsertLine(int position, std::string_view line) override;
    int LineCount() const override;
    std::vector<int> SelectedPositions() const override;
    int CaretIndex() const override;
    void SetCaretIndex(int position) override;

signals:
    // The user changed the selection, or "Select All" / "Select None" did.
    void selectionNotified();
    // A double click on an item, or "View File".
    void doubleClickNotified();
    // "Stamp Files": as the stamp button's click.
    void stampRequested();
    // Copy, Move, Rename, Delete, Properties: the main window's own commands.
    void mainWindowCommand(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Shift+F10 opens the context menu as the menu key does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowContextMenu(QPoint at);

    ItemPictures m_pictures;
    NameForm m_names { NameForm::Short };
    WideColumns m_widest;
    int m_programChanges = 0; // selection changes made by the program notify nothing
};

}
