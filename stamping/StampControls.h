#pragma once
// The six stamp-time edit fields, the clock button and the two radio buttons of the main window.
#include <string>
#include <string_view>

namespace zarvo {

enum class StampField { Month = 125, Day = 126, Year = 127, Hour = 128, Minute = 129, Second = 130 };
enum class StampRadio { UseSettings = 137, UseSystemTime = 138 };

class StampControls {
public:
    virtual ~StampControls() = default;
    virtual std::string FieldText(StampField field) const = 0;
    virtual void SetFieldText(StampField field, std::string_view text) = 0;
    // Takes back the field's last edit and gives it the keyboard focus.
    virtual void UndoAndFocus(StampField field) = 0;
    virtual bool IsChecked(StampRadio radio) const = 0;
    virtual void SetChecked(StampRadio radio, bool checked) = 0;
    virtual void RedrawClockButton() = 0;
};

}
