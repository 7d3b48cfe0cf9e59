#pragma once
// The four colours the owner-drawn controls use, read once from the application's palette after
// the application exists, in the old order: window, highlight, window text, highlight text.
#include <QColor>
#include <QPalette>

namespace zarvo {

struct SystemColours {
    QColor window;
    QColor highlight;
    QColor windowText;
    QColor highlightText;
};

SystemColours ReadSystemColours(const QPalette& palette);

}
