#include "ThreeStateBox.h"

namespace zarvo {

namespace {

Qt::CheckState Shown(BoxState state)
{
    switch (state) {
    case BoxState::Checked:
        return Qt::Checked;
    case BoxState::Mixed:
        return Qt::PartiallyChecked;
    case BoxState::Clear:
        break;
    }
    return Qt::Unchecked;
}

}

ThreeStateBox::ThreeStateBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setTristate(true);
}

void ThreeStateBox::Draw(BoxState state)
{
    const bool outer = m_drawing;
    m_drawing = true;
    setCheckState(Shown(state));
    m_drawing = outer;
}

// A click or the space bar.
void ThreeStateBox::nextCheckState()
{
    emit pressedByUser();
}

// Reached by a toggle from outside (assistive technology), which has already flipped the
// check mark: the owner draws the state that the press gives.
void ThreeStateBox::checkStateSet()
{
    if (m_drawing) {
        QCheckBox::checkStateSet();
        return;
    }
    emit pressedByUser();
}

}
