#pragma once
// The resource module's pictures as images that keep their colour tables, so that one entry can
// be replaced before drawing, and the program's icon drawn from the "Stamp" picture.
#include "resources/ResourceModule.h"
#include <QColor>
#include <QImage>
#include <span>

namespace zarvo {

// Entry 214 of "Stamp" is its background.
constexpr int StampBackgroundEntry = 214;

// The picture as an indexed image; a null image when the bytes are not a picture.
QImage PictureImage(std::span<const uint8_t> bmp);
QImage ModulePicture(const ResourceModule& module, std::string_view name);
// The picture with one colour entry replaced, when the table has that entry.
QImage WithColourEntry(QImage picture, int entry, QColor colour);
// "Stamp" with its background made transparent.
QImage StampWithoutBackground(const QImage& stamp);
// The icon: "Stamp" with its background made transparent, centred on a square of `size` pixels.
QImage ProgramIcon(const QImage& stamp, int size);

}
