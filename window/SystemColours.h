#pragma once
// The four colours the owner-drawn controls use, read once from the application's palette after
// the application exists, in the old order: window, highlight, window text, highlight text.
#include <QColor>
#include <QPalette>

class QWidget;

namespace zarvo {

struct SystemColours {
    QColor window;
    QColor highlight;
    QColor windowText;
    QColor highlightText;
};

SystemColours ReadSystemColours(const QPalette& palette);

// The black of the dialogs' rules and frames, whatever the desktop's palette: lines (window text)
// and filled areas (window) alike.
void PaintBlack(QWidget& widget);

}
