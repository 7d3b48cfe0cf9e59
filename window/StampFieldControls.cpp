#include "StampFieldControls.h"

namespace zarvo {

StampFieldControls::StampFieldControls(std::array<QLineEdit*, 6> fields, QRadioButton& useSettings,
    QRadioButton& useSystemTime, TVxButton& clockButton)
    : m_fields(fields)
    , m_useSettings(useSettings)
    , m_useSystemTime(useSystemTime)
    , m_clockButton(clockButton)
{
}

QLineEdit& StampFieldControls::Field(StampField field) const
{
    return *m_fields[static_cast<size_t>(static_cast<int>(field) - static_cast<int>(StampField::Month))];
}

QRadioButton& StampFieldControls::Radio(StampRadio radio) const
{
    return radio == StampRadio::UseSettings ? m_useSettings : m_useSystemTime;
}

std::string StampFieldControls::FieldText(StampField field) const
{
    return Field(field).text().toStdString();
}

void StampFieldControls::SetFieldText(StampField field, std::string_view text)
{
    Field(field).setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void StampFieldControls::UndoAndFocus(StampField field)
{
    Field(field).undo();
    Field(field).setFocus();
}

bool StampFieldControls::IsChecked(StampRadio radio) const
{
    return Radio(radio).isChecked();
}

void StampFieldControls::SetChecked(StampRadio radio, bool checked)
{
    Radio(radio).setChecked(checked);
}

void StampFieldControls::RedrawClockButton()
{
    m_clockButton.StampPMChanged();
}

}
