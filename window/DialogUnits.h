#pragma once
// Dialog templates are measured in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down.
#include <QFontMetrics>
#include <QRect>

namespace zarvo {

QRect DialogUnitRect(const QFontMetrics& font, int x, int y, int width, int height);

}
