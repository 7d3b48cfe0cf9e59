#include "StatusFields.h"

namespace zarvo {

StatusFields::StatusFields(std::array<QLabel*, 4> labels)
    : m_labels(labels)
{
}

QLabel& StatusFields::Label(StatusField field) const
{
    return *m_labels[static_cast<size_t>(static_cast<int>(field) - static_cast<int>(StatusField::Totals))];
}

void StatusFields::SetFieldText(StatusField field, std::string_view text)
{
    Label(field).setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string StatusFields::FieldText(StatusField field) const
{
    return Label(field).text().toStdString();
}

}
