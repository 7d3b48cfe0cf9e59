#pragma once
// The edit field of the file-type list as the settings write it.
#include "QtText.h"
#include "TVxComboBox.h"
#include "settings/PatternField.h"

namespace zarvo {

class TypeListField final : public PatternField {
public:
    explicit TypeListField(TVxComboBox& typeList)
        : m_typeList(typeList)
    {
    }
    void SetPatternText(std::string_view text) override { m_typeList.setEditText(QtText(text)); }

private:
    TVxComboBox& m_typeList;
};

}
