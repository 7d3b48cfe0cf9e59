/*
 * Turns template measures into fonts and pixel rectangles, and names controls so that they can be
 * found by id. The DialogUnitRect overloads all end in the one that takes BaseUnits, so they round
 * alike.
 */
#include "DialogUnits.h"
#include "Placement.h"
#include <QWidget>

namespace zarvo {

QFont DialogFont(const QFont& base)
{
    QFont font = base;
    font.setPointSize(8);
    return font;
}

QFont DialogTextFont(const QFont& dialogFont)
{
    QFont font = dialogFont;
    font.setStretch(QFont::SemiCondensed);
    return font;
}

BaseUnits FontBaseUnits(const QFontMetrics& font)
{
    return { font.averageCharWidth(), font.height() };
}

QRect DialogUnitRect(BaseUnits base, Units at)
{
    // Multiplies before it divides, so the fraction is dropped only once: with base units of 6 x
    // 13, a width of 50 gives 50 * 6 / 4 = 75 and a height of 14 gives 14 * 13 / 8 = 22.
    return { at.x * base.across / 4, at.y * base.down / 8, at.width * base.across / 4, at.height * base.down / 8 };
}

QRect DialogUnitRect(const QFontMetrics& font, int x, int y, int width, int height)
{
    return DialogUnitRect(FontBaseUnits(font), { x, y, width, height });
}

QRect DialogUnitRect(const QFontMetrics& font, Units at)
{
    return DialogUnitRect(font, at.x, at.y, at.width, at.height);
}

QRect WholeDevicePixels(const QWidget& window, QRect rect)
{
    const Placement at = OnDevicePixels(
        { rect.x(), rect.y(), rect.width(), rect.height() }, DevicePixelStep(window.devicePixelRatioF()));
    return { at.x, at.y, at.width, at.height };
}

void NameControl(QWidget& control, int id)
{
    // FindControl searches for this same name, so the two formats must change together.
    control.setObjectName(QString("control%1").arg(id));
    control.setProperty("zarvoId", id);
}

QWidget* FindControl(const QWidget& dialog, int id)
{
    return dialog.findChild<QWidget*>(QString("control%1").arg(id));
}

}
