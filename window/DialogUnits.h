#pragma once
// Dialog templates are measured in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down.
#include <QFont>
#include <QFontMetrics>
#include <QRect>

class QWidget;

namespace zarvo {

// A control's place and size in a template, in dialog units.
struct Units {
    int x, y, width, height;
};

// A template's control that has an id and a name of its own: a field, a status text.
struct NamedControl {
    int id;
    Units at;
    const char* name;
};

// The pixels that four dialog units take across and eight take down.
struct BaseUnits {
    int across, down;
};

// A font's base units: its average character width and its height.
BaseUnits FontBaseUnits(const QFontMetrics& font);

QRect DialogUnitRect(BaseUnits base, Units at);
QRect DialogUnitRect(const QFontMetrics& font, int x, int y, int width, int height);
QRect DialogUnitRect(const QFontMetrics& font, Units at);

// The templates' measure: 8 points of the desktop's face, which has the base units the
// templates were drawn for (6 x 13 pixels at 96 dpi), so the windows fit their frames.
QFont DialogFont(const QFont& base);

// The controls' texts: the same face semi-condensed. Its letters are wider for their base
// units than the templates' old face, and at full width the labels and the buttons' texts
// would not fit their boxes.
QFont DialogTextFont(const QFont& dialogFont);

// `rect` on whole device pixels of `window`'s screen, so that a control's frame is drawn whole at
// a fractional scale.
QRect WholeDevicePixels(const QWidget& window, QRect rect);

// Gives a template's control its id, by which tests and the window find it again.
void NameControl(QWidget& control, int id);
// The child of `dialog` with the template id `id`, or null.
QWidget* FindControl(const QWidget& dialog, int id);

}
