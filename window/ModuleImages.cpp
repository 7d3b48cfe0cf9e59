#include "ModuleImages.h"
#include <QPainter>
#include <algorithm>

namespace zarvo {

QImage PictureImage(std::span<const uint8_t> bmp)
{
    return QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
}

QImage ModulePicture(const ResourceModule& module, std::string_view name)
{
    return PictureImage(module.PictureBytes(name));
}

QImage WithColourEntry(QImage picture, int entry, QColor colour)
{
    if (picture.format() == QImage::Format_Indexed8 && picture.colorCount() > entry)
        picture.setColor(entry, colour.rgba());
    return picture;
}

QImage StampWithoutBackground(const QImage& stamp)
{
    return WithColourEntry(stamp, StampBackgroundEntry, QColor(0, 0, 0, 0)).convertToFormat(QImage::Format_ARGB32);
}

// Whole pixels where the square holds the picture twice or more, so its edges stay sharp; below
// that the picture is enlarged pixel for pixel and then averaged down to fit, which keeps its
// shading where dropping whole rows would break its outlines and smooth enlarging would blur them.
QImage ProgramIcon(const QImage& stamp, int size)
{
    const QImage clear = StampWithoutBackground(stamp);
    const int whole = size / std::max(clear.width(), clear.height());
    const QImage enlarged
        = clear.scaled(clear.size() * std::max(whole, 2), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage drawn
        = whole >= 2 ? enlarged : enlarged.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - drawn.width()) / 2, (size - drawn.height()) / 2, drawn);
    return icon;
}

}
