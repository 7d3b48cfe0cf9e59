#include "DialogUnits.h"

namespace zarvo {

QRect DialogUnitRect(const QFontMetrics& font, int x, int y, int width, int height)
{
    const int across = font.averageCharWidth();
    const int down = font.height();
    return { x * across / 4, y * down / 8, width * across / 4, height * down / 8 };
}

}
