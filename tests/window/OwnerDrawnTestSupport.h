#pragma once
// Looking for the module's pictures in grabbed pixels.
#include "window/OwnerDrawnItem.h"
#include "window/SystemColours.h"
#include <QImage>
#include <QRect>
#include <optional>

namespace zarvo::test {

// Colours no style uses, so that each pixel tells where it comes from.
inline SystemColours DistinctColours()
{
    return { QColor(0xf4, 0xf0, 0xe0), QColor(0x20, 0x40, 0xa0), QColor(0x30, 0x10, 0x00), QColor(0xff, 0xff, 0x90) };
}

// The pixels of `shown` at `at` that differ from the picture's `source` rectangle (a top-down
// rectangle of the image), the key entry showing as `key` when it is replaced.
inline int CellMismatches(
    const QImage& shown, QPoint at, const QImage& picture, QRect source, std::optional<QColor> key)
{
    int mismatches = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint from = source.topLeft() + QPoint(x, y);
            const QColor expected
                = key && picture.pixelIndex(from) == PictureKeyEntry ? *key : QColor(picture.pixel(from));
            if (QColor(shown.pixel(at + QPoint(x, y))) != expected)
                ++mismatches;
        }
    return mismatches;
}

// Where the cell stands in `shown`, if anywhere.
inline std::optional<QPoint> FindCell(const QImage& shown, const QImage& picture, QRect source, QColor key)
{
    for (int y = 0; y + source.height() <= shown.height(); ++y)
        for (int x = 0; x + source.width() <= shown.width(); ++x)
            if (CellMismatches(shown, { x, y }, picture, source, key) == 0)
                return QPoint(x, y);
    return std::nullopt;
}

// The leftmost and rightmost columns in `band` holding a pixel other than `background`.
inline std::optional<std::pair<int, int>> InkColumns(const QImage& shown, QRect band, QColor background)
{
    std::optional<std::pair<int, int>> found;
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (QColor(shown.pixel(x, y)) != background) {
                if (!found)
                    found = std::pair { x, x };
                found->second = x;
                break;
            }
    return found;
}

}

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace zarvo::test {

// Beside the grab itself, a copy enlarged pixel for pixel, to look at the pictures' detail.
inline void SaveEnlargedScreenshot(QWidget& widget, const char* name, int factor = 3)
{
    const char* directory = std::getenv("ZARVO_SCREENSHOTS");
    if (!directory || !*directory)
        return;
    const QImage shown = widget.grab().toImage();
    shown.save(QString(directory) + "/" + name + ".png");
    shown.scaled(shown.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString(directory) + "/" + name + "-x" + QString::number(factor) + ".png");
}

}
