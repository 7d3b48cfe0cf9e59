#pragma once
// The stamp time's edit fields 125-130, the radio buttons 137 and 138 and the clock button, as
// the stamping and settings logic reads and writes them.
#include "TVxButton.h"
#include "stamping/StampControls.h"
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <string>

namespace zarvo {

class StampFieldControls final : public StampControls {
public:
    // The fields in the order month, day, year, hour, minute, second.
    StampFieldControls(std::array<QLineEdit*, 6> fields, QRadioButton& useSettings, QRadioButton& useSystemTime,
        TVxButton& clockButton);

    std::string FieldText(StampField field) const override;
    void SetFieldText(StampField field, std::string_view text) override;
    void UndoAndFocus(StampField field) override;
    bool IsChecked(StampRadio radio) const override;
    void SetChecked(StampRadio radio, bool checked) override;
    void RedrawClockButton() override;

    QLineEdit& Field(StampField field) const;

private:
    QRadioButton& Radio(StampRadio radio) const;
    size_t Slot(StampField field) const;

    std::array<QLineEdit*, 6> m_fields;
    // Each field's text before the user's edits since it last took the focus or was set: what an
    // undo of those edits gives back. The line edit's own undo takes back only the last keys.
    std::array<QString, 6> m_beforeEdits;
    QRadioButton& m_useSettings;
    QRadioButton& m_useSystemTime;
    TVxButton& m_clockButton;
};

}
