/*
 * Gives the stamping logic its edit fields, radio buttons and clock button. The focus handler and
 * SetFieldText save the text that UndoAndFocus puts back.
 */
#include "StampFieldControls.h"
#include "QtText.h"
#include <QApplication>

namespace zarvo {

StampFieldControls::StampFieldControls(
    std::array<QLineEdit*, 6> fields, QRadioButton& useSettings, QRadioButton& useSystemTime, TVxButton& clockButton)
    : m_fields(fields)
    , m_useSettings(useSettings)
    , m_useSystemTime(useSystemTime)
    , m_clockButton(clockButton)
{
    // The first field is the connection's context, so the handler ends with that field; until then
    // this object must stay alive. Focus on a widget outside the array changes no saved text.
    QObject::connect(qApp, &QApplication::focusChanged, m_fields[0], [this](QWidget*, QWidget* now) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i] == now)
                m_beforeEdits[i] = m_fields[i]->text();
    });
}

size_t StampFieldControls::Slot(StampField field) const
{
    // Month gives 0, so the enum has to run in the order of the field arrays.
    return static_cast<size_t>(static_cast<int>(field) - static_cast<int>(StampField::Month));
}

QLineEdit& StampFieldControls::Field(StampField field) const
{
    return *m_fields[Slot(field)];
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
    m_beforeEdits[Slot(field)] = QtText(text);
    Field(field).setText(m_beforeEdits[Slot(field)]);
}

void StampFieldControls::UndoAndFocus(StampField field)
{
    // The text goes back before the focus moves, because gaining the focus saves what the field
    // shows: the other way round, the rejected edit would replace the saved text.
    Field(field).setText(m_beforeEdits[Slot(field)]);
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
