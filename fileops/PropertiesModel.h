#pragma once
// The properties dialog as the logic keeps it: what is selected, where, its total size, and one
// three-state box for each of read-only, hidden, system and archive. The window draws it and
// passes the clicks on; OK takes the one attribute word the boxes describe.
#include "catalogue/FileEntry.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo {

enum class BoxState : uint16_t { Clear = 0, Checked = 1, Mixed = 2 };

// In the order the boxes are set: 406, 407, 408, 405.
enum class AttributeBox { ReadOnly, Hidden, System, Archive };

class PropertiesModel {
public:
    // `oneName`: the name field 401 shows of a single selected file; empty, its short name.
    PropertiesModel(const EntryTable& table, std::vector<int> positions, std::string dirText, std::string sizeText,
        std::string oneName = {});

    // Field 401 and the boxes from the selected entries' attributes.
    void ShowAttributes();
    // A click: clear becomes checked, checked or mixed becomes clear.
    void Toggle(AttributeBox box);

    const std::string& SelectedText() const { return m_selectedText; } // field 401
    const std::string& DirText() const { return m_dirText; } // field 402
    const std::string& SizeText() const { return m_sizeText; } // field 403
    BoxState State(AttributeBox box) const { return m_states[static_cast<size_t>(box)]; }
    const std::vector<int>& Positions() const { return m_positions; }
    // The word OK writes to every selected file: a mixed box counts as set.
    uint8_t ResultWord() const;

private:
    const EntryTable& m_table;
    std::vector<int> m_positions;
    std::string m_dirText;
    std::string m_sizeText;
    std::string m_selectedText;
    std::string m_oneName;
    std::array<BoxState, 4> m_states {};
};

}
