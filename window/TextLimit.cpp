#include "TextLimit.h"
#include <QLineEdit>
#include <algorithm>

namespace zarvo {

TextLimit::TextLimit(QLineEdit& field, const QString& text, int capacity)
    : QValidator(&field)
    , m_capacity(capacity)
{
    // Set before the limit exists: the field takes the program's text as it is.
    field.setText(text);
    field.setValidator(this);
}

QValidator::State TextLimit::validate(QString& input, int& position) const
{
    const qsizetype excess = input.size() - m_capacity;
    if (excess <= 0)
        return Acceptable;
    // What does not fit is the end of the insertion, which ends at the cursor.
    if (excess > position)
        return Invalid;
    input.remove(position - excess, excess);
    position -= static_cast<int>(excess);
    return Acceptable;
}

}
