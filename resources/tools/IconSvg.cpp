/*
 * Turns a picture into SVG text by covering each row with rectangles one unit high. IconSvg works
 * out the square and the margins, RowRuns finds the runs of one row and RunRect writes each as an
 * element.
 */
#include "IconSvg.h"
#include <algorithm>
#include <cstdio>

namespace zarvo::resources {

namespace {

std::string RunRect(int x, int y, int length, QRgb colour)
{
    // Large enough: the fixed text and colour take 53 characters and three 32-bit numbers at most
    // 33 more. Alpha is not written, so a half-transparent pixel comes out opaque.
    char rect[96];
    std::snprintf(rect, sizeof rect, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n", x,
        y, length, qRed(colour), qGreen(colour), qBlue(colour));
    return rect;
}

std::string RowRuns(const QImage& picture, int y, int left, int top)
{
    std::string runs;
    for (int x = 0; x < picture.width();) {
        const QRgb colour = picture.pixel(x, y);
        int end = x + 1;
        while (end < picture.width() && picture.pixel(end, y) == colour)
            ++end;
        if (qAlpha(colour) != 0)
            runs += RunRect(left + x, top + y, end - x, colour);
        // Transparent runs are skipped as a whole too.
        x = end;
    }
    return runs;
}

}

std::string IconSvg(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int side = std::max(argb.width(), argb.height());
    // A picture of 73 x 75 gets side 75, left 1 and top 0; an odd pixel falls to the right or
    // bottom.
    const int left = (side - argb.width()) / 2;
    const int top = (side - argb.height()) / 2;
    const std::string size = std::to_string(side);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size
        + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < argb.height(); ++y)
        svg += RowRuns(argb, y, left, top);
    return svg + "</svg>\n";
}

}
