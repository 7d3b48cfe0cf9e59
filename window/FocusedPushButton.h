#pragma once
// A push button that shows its focus: the style draws none on a default button, so a dotted
// rectangle inside its face says where the keyboard is.
#include "ItemPainter.h"
#include <QPainter>
#include <QPushButton>

namespace zarvo {

class FocusedPushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        PaintFocusRectangle(painter, rect().adjusted(4, 4, -4, -4), palette().color(QPalette::ButtonText));
    }
};

}
