/*
 * Reads four colours from a palette and blackens a widget through its own palette.
 */
#include "SystemColours.h"
#include <QWidget>

namespace zarvo {

SystemColours ReadSystemColours(const QPalette& palette)
{
    // The Active group is named so that the palette's current group does not matter.
    return { palette.color(QPalette::Active, QPalette::Base), palette.color(QPalette::Active, QPalette::Highlight),
        palette.color(QPalette::Active, QPalette::Text), palette.color(QPalette::Active, QPalette::HighlightedText) };
}

void PaintBlack(QWidget& widget)
{
    QPalette black = widget.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Window, Qt::black);
    widget.setPalette(black);
}

}
