#pragma once
// The stamp time's edit fields 125-130, the radio buttons 137 and 138 and the clock button, as
// the stamping and settings logic reads and writes them.
#include "TVxButton.h"
#include "stamping/StampControls.h"
#include <QLineEdit>
#include <QRadioButton>
#include <array>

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

    std::array<QLineEdit*, 6> m_fields;
    QRadioButton& m_useSettings;
    QRadioButton& m_useSystemTime;
    TVxButton& m_clockButton;
};

}
