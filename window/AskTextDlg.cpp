#include "AskTextDlg.h"
#include "DialogUnits.h"
#include "FocusedPushButton.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zarvo {

AskTextDlg::AskTextDlg(const TextQuestion& question, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowCloseButtonHint)
    , m_field(new QLineEdit(question.text, this))
    , m_ok(new FocusedPushButton("OK", this))
{
    setWindowTitle(question.title);
    setAccessibleName(question.title);
    setModal(true);
    setFont(DialogTextFont(DialogFont(font())));
    auto* label = new QLabel(question.label, this);
    label->setBuddy(m_field);
    auto* examples = new QLabel(question.examples, this);
    examples->setTextFormat(Qt::PlainText);
    QString name = question.label;
    m_field->setAccessibleName(name.remove('&'));
    m_field->setAccessibleDescription(question.examples);
    m_field->setMinimumWidth(m_field->fontMetrics().averageCharWidth() * 32);
    m_field->selectAll();
    auto* cancel = new FocusedPushButton("Cancel", this);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    cancel->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(label, 0, 0);
    fields->addWidget(m_field, 0, 1);
    fields->addWidget(examples, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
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

void AskTextDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
}

}
