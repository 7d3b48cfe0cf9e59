#include "ModuleImages.h"
#include <QPainter>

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

QImage ProgramIcon(const QImage& stamp, int size)
{
    const QImage clear = WithColourEntry(stamp, StampBackgroundEntry, QColor(0, 0, 0, 0))
                             .convertToFormat(QImage::Format_ARGB32)
                             .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - clear.width()) / 2, (size - clear.height()) / 2, clear);
    return icon;
}

}
