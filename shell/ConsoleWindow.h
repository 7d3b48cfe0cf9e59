#pragma once
// The window parts the logic talks to, for the command line: the file list's lines, a selection
// the command sets, the status fields' texts; the cursor has nothing to show.
#include "frontface/FileListView.h"
#include "frontface/RefreshRequest.h"
#include "frontface/StatusLine.h"
#include "frontface/WaitCursor.h"
#include <map>
#include <string>
#include <vector>

namespace zarvo {

class ConsoleWindow final : public FileListView, public StatusLine, public WaitCursor, public RefreshRequest {
public:
    void ClearList() override;
    void InsertLine(int position, std::string_view line) override;
    int LineCount() const override;
    std::vector<int> SelectedPositions() const override;
    int CaretIndex() const override;
    void SetCaretIndex(int position) override;

    void SetFieldText(StatusField field, std::string_view text) override;

    void ShowWaitCursor() override {}
    void ShowArrowCursor() override {}

    // A command ends after its one job: there is no list left to redraw.
    void RequestRefresh() override {}

    const std::vector<std::string>& Lines() const { return m_lines; }
    // Positions outside the list are dropped; kept ascending without repeats.
    void SetSelection(std::vector<int> positions);
    std::string FieldText(StatusField field) const;

private:
    std::vector<std::string> m_lines;
    std::vector<int> m_selected;
    int m_caret { 0 };
    std::map<StatusField, std::string> m_fields;
};

}
