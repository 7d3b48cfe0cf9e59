/*
 * Holds in memory what a window would show, so that the logic written for a window can run without
 * one. The lines, the selection and the caret belong together: clearing resets all three, and the
 * selection is stored as positions into the lines, which inserting has to keep in step.
 */
#include "ConsoleWindow.h"
#include <algorithm>

namespace zarvo {

void ConsoleWindow::ClearList()
{
    m_lines.clear();
    m_selected.clear();
    m_caret = 0;
}

void ConsoleWindow::InsertLine(int position, std::string_view line)
{
    // Clamped first, because both the iterator and the shifting below rely on it: in a list of 3
    // lines, 9 becomes 3 (append) and -1 becomes 0.
    position = std::clamp(position, 0, LineCount());
    m_lines.insert(m_lines.begin() + position, std::string(line));
    // As in a list box, selected lines at and after the insertion move down with their text.
    for (int& selected : m_selected)
        if (selected >= position)
            ++selected;
}

int ConsoleWindow::LineCount() const
{
    return static_cast<int>(m_lines.size());
}

std::vector<int> ConsoleWindow::SelectedPositions() const
{
    return m_selected;
}

int ConsoleWindow::CaretIndex() const
{
    return m_caret;
}

void ConsoleWindow::SetCaretIndex(int position)
{
    m_caret = position;
}

void ConsoleWindow::SetFieldText(StatusField field, std::string_view text)
{
    m_fields[field] = std::string(text);
}

void ConsoleWindow::SetSelection(std::vector<int> positions)
{
    std::erase_if(positions, [this](int p) { return p < 0 || p >= LineCount(); });
    // std::unique removes only neighbouring repeats, so the sort must come before it. With 4
    // lines, {5, 2, 2, -1} ends as {2}.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    m_selected = std::move(positions);
}

std::string ConsoleWindow::FieldText(StatusField field) const
{
    auto found = m_fields.find(field);
    return found == m_fields.end() ? std::string() : found->second;
}

}
