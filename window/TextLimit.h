#pragma once
// An edit field's text limit as the old edit control kept it: typing and pasting stop at the
// limit, while a longer text the program puts in the field is shown whole. QLineEdit's own
// maximum length would cut the program's text too.
#include <QValidator>

class QLineEdit;

namespace zarvo {

class TextLimit final : public QValidator {
    Q_OBJECT
public:
    // Sets `text` in `field`, then limits what the user can make of it to `capacity` characters.
    TextLimit(QLineEdit& field, const QString& text, int capacity);

    // Cuts what was just typed or pasted before the cursor so that the text fits.
    State validate(QString& input, int& position) const override;

    int Capacity() const { return m_capacity; }

private:
    int m_capacity;
};

}
