#pragma once
// The file list as the logic sees it: lines at positions, the selection and the caret.
#include <string_view>
#include <vector>

namespace zarvo {

class FileListView {
public:
    virtual ~FileListView() = default;
    virtual void ClearList() = 0;
    virtual void InsertLine(int position, std::string_view line) = 0;
    virtual int LineCount() const = 0;
    virtual std::vector<int> SelectedPositions() const = 0; // ascending
    virtual int CaretIndex() const = 0;
    virtual void SetCaretIndex(int position) = 0;
};

}
