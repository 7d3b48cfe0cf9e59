#include "DialogUnits.h"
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

QRect DialogUnitRect(const QFontMetrics& font, int x, int y, int width, int height)
{
    const int across = font.averageCharWidth();
    const int down = font.height();
    return { x * across / 4, y * down / 8, width * across / 4, height * down / 8 };
}

QRect DialogUnitRect(const QFontMetrics& font, Units at)
{
    return DialogUnitRect(font, at.x, at.y, at.width, at.height);
}

void NameControl(QWidget& control, int id)
{
    control.setObjectName(QString("control%1").arg(id));
    control.setProperty("zarvoId", id);
}

QWidget* FindControl(const QWidget& dialog, int id)
{
    return dialog.findChild<QWidget*>(QString("control%1").arg(id));
}

}
