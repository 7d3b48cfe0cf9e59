#include "InputDlg.h"
#include "QtText.h"
#include "TextLimit.h"
#include <QLabel>
#include <QLineEdit>

namespace zarvo {

namespace {

constexpr QSize TemplateUnits { 223, 79 };

}

// The controls in the template's order, which is also their tab order.
InputDlg::InputDlg(const InputDialogModel& model, QWidget* parent)
    : TemplateDialog(QtText(model.Caption()), TemplateUnits, InputPlacement, parent)
    , m_model(model)
    , m_field(new QLineEdit(this))
{
    Place(*m_field, FieldId, { 50, 36, 165, 12 });
    m_field->setAccessibleName(QtText(model.SecondLabel()));
    new TextLimit(*m_field, QtText(model.InitialText()), model.FieldCapacity());
    AddButton(OkId, { 56, 57, 50, 14 });
    AddButton(CancelId, { 116, 57, 50, 14 });
    // The margin it has on the left.
    ReachRightEdge(*AddLabel(DirectoryId, QtText(model.DirectoryLine()), Qt::AlignLeft, { 5, 6, 212, 10 }), 5);
    AddLabel(FirstLabelId, QtText(model.FirstLabel()), Qt::AlignRight, { 5, 22, 41, 10 });
    auto* oldText = new QLineEdit(QtText(model.OldText()), this);
    oldText->setReadOnly(true);
    oldText->setCursorPosition(0);
    oldText->setAccessibleName(QtText(model.FirstLabel()));
    Place(*oldText, OldTextId, { 50, 20, 165, 12 });
    AddLabel(SecondLabelId, QtText(model.SecondLabel()), Qt::AlignRight, { 5, 38, 41, 10 });
    QLabel* question
        = AddLabel(QuestionId, InputDialogModel::DeleteQuestionText, Qt::AlignHCenter, { 26, 40, 170, 10 });
    // One of the two stands below the names: the field, or the question of a deletion.
    const bool asking = model.ShownField() == InputField::DeleteQuestion;
    question->setVisible(asking);
    m_field->setVisible(!asking);
}

std::string InputDlg::Text() const
{
    return m_model.Accept(m_field->text().toStdString());
}

}
