#pragma once
// The stamp controls of the command line: the six edit fields and the two radio buttons, as the
// options and a settings file fill them.
#include "stamping/StampControls.h"
#include <map>
#include <string>

namespace zarvo {

class ConsoleStampControls final : public StampControls {
public:
    std::string FieldText(StampField field) const override
    {
        auto found = m_text.find(field);
        return found == m_text.end() ? std::string() : found->second;
    }
    void SetFieldText(StampField field, std::string_view text) override { m_text[field] = std::string(text); }
    // Nobody edits the fields here, so there is no edit to take back.
    void UndoAndFocus(StampField) override {}
    bool IsChecked(StampRadio radio) const override
    {
        return radio == StampRadio::UseSettings ? m_useSettings : m_useSystemTime;
    }
    void SetChecked(StampRadio radio, bool checked) override
    {
        (radio == StampRadio::UseSettings ? m_useSettings : m_useSystemTime) = checked;
    }
    void RedrawClockButton() override {}

private:
    std::map<StampField, std::string> m_text;
    bool m_useSettings { false };
    bool m_useSystemTime { false };
};

}
