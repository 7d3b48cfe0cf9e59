/*
 * Builds a one-line question from a TextQuestion and runs it modally. The constructor makes the
 * field first, then the texts around it, and fixes the size last, once the layout knows them all.
 * Ask reads the field only after OK, while the dialog still exists.
 */
#include "AskTextDlg.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zarvo {

AskTextDlg::AskTextDlg(const TextQuestion& question, QWidget* parent)
    : LaidOutDialog(question.title, parent)
    , m_field(new QLineEdit(question.text, this))
{
    auto* label = new QLabel(question.label, this);
    label->setBuddy(m_field);
    auto* examples = new QLabel(question.examples, this);
    examples->setTextFormat(Qt::PlainText);
    // A copy, because remove changes the string in place: "&Offset:" becomes "Offset:" for the
    // accessible name, while the visible label keeps its mnemonic.
    QString name = question.label;
    m_field->setAccessibleName(name.remove('&'));
    m_field->setAccessibleDescription(question.examples);
    m_field->setMinimumWidth(m_field->fontMetrics().averageCharWidth() * 32);
    m_field->selectAll();

    auto* fields = new QGridLayout;
    fields->addWidget(label, 0, 0);
    fields->addWidget(m_field, 0, 1);
    fields->addWidget(examples, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ButtonRow());
    // No sizing border: as large as its texts need.
    setFixedSize(sizeHint());
    m_field->setFocus();
}

std::optional<std::string> AskTextDlg::Ask(const TextQuestion& question, QWidget* parent)
{
    AskTextDlg dialog(question, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Field().text().toStdString();
}

}
