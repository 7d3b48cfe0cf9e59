#pragma once
// Dialog templates are measured in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down.
#include <QFont>
#include <QFontMetrics>
#include <QRect>

namespace zarvo {

// The templates' measure: 8 points of the desktop's face, which has the base units the
// templates were drawn for (6 x 13 pixels at 96 dpi), so the main window fits the frame.
QFont DialogFont(const QFont& base);

// The controls' texts: the same face semi-condensed. Its letters are wider for their base
// units than the templates' old face, and at full width the labels and the radio buttons'
// texts would not fit their boxes.
QFont DialogTextFont(const QFont& dialogFont);

QRect DialogUnitRect(const QFontMetrics& font, int x, int y, int width, int height);

}
