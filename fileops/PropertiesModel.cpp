/*
 * Turns the attributes of the selected entries into four box states, and those states back into
 * one attribute word. ShowAttributes derives the states, Toggle changes them and ResultWord reads
 * them; the table is never written.
 */
#include "PropertiesModel.h"
#include "platform/host/DosAttributes.h"

namespace zarvo {

namespace {

// Indexed by AttributeBox, so the order must match that enum's.
constexpr std::array<uint8_t, 4> BoxBits { AttrReadOnly, AttrHidden, AttrSystem, AttrArchive };

}

// The table is held by reference and must outlive the model.
PropertiesModel::PropertiesModel(
    const EntryTable& table, std::vector<int> positions, std::string dirText, std::string sizeText, std::string oneName)
    : m_table(table)
    , m_positions(std::move(positions))
    , m_dirText(std::move(dirText))
    , m_sizeText(std::move(sizeText))
    , m_oneName(std::move(oneName))
{
}

void PropertiesModel::ShowAttributes()
{
    const size_t count = m_positions.size();
    if (count != 1)
        m_selectedText = std::to_string(count) + " Files";
    else
        m_selectedText = m_oneName.empty() ? std::string(m_table[static_cast<size_t>(m_positions[0])].Name) : m_oneName;
    for (size_t box = 0; box < BoxBits.size(); ++box) {
        size_t having = 0;
        for (int position : m_positions)
            if (m_table[static_cast<size_t>(position)].Attrib & BoxBits[box])
                ++having;
        // Of three files, 0 with the bit give Clear, 3 give Checked, 1 or 2 give Mixed.
        m_states[box] = having == 0 ? BoxState::Clear : having == count ? BoxState::Checked : BoxState::Mixed;
    }
}

void PropertiesModel::Toggle(AttributeBox box)
{
    BoxState& state = m_states[static_cast<size_t>(box)];
    // A click never yields Mixed; only ShowAttributes sets it.
    state = state == BoxState::Clear ? BoxState::Checked : BoxState::Clear;
}

uint8_t PropertiesModel::ResultWord() const
{
    uint8_t word = 0;
    for (size_t box = 0; box < BoxBits.size(); ++box)
        if (m_states[box] != BoxState::Clear)
            word |= BoxBits[box];
    return word;
}

}
