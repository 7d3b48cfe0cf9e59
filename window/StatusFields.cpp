/*
 * Writes and reads the four status labels and keeps the status bar's accessible name in step with
 * three of them.
 */
#include "StatusFields.h"
#include "QtText.h"
#include "ZarvoAccessibility.h"

namespace zarvo {

StatusFields::StatusFields(std::array<QLabel*, 4> labels, QWidget& statusBar)
    : m_labels(labels)
    , m_statusBar(statusBar)
{
}

QLabel& StatusFields::Label(StatusField field) const
{
    // Totals is slot 0, so the enum has to follow the labels' order.
    return *m_labels[static_cast<size_t>(static_cast<int>(field) - static_cast<int>(StatusField::Totals))];
}

void StatusFields::SetFieldText(StatusField field, std::string_view text)
{
    ShowValue(Label(field), QtText(text));
    if (field == StatusField::Directory)
        return;
    // Rebuilt from the labels, without the empty ones: "3 files", "" and "9 MB free" become "3
    // files, 9 MB free".
    QStringList line;
    for (StatusField shown : { StatusField::Totals, StatusField::Selection, StatusField::FreeSpace })
        if (!Label(shown).text().isEmpty())
            line.append(Label(shown).text());
    m_statusBar.setAccessibleName(line.join(", "));
}

std::string StatusFields::FieldText(StatusField field) const
{
    return Label(field).text().toStdString();
}

}
