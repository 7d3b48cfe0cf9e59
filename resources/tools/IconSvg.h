#pragma once
// The program's icon as SVG: the picture's own pixels, so that it scales without blurring.
#include <QImage>
#include <string>

namespace zarvo::resources {

// One rectangle per run of same-coloured pixels in a row, transparent pixels left out, centred on
// a square as wide as the picture's longer side.
std::string IconSvg(const QImage& picture);

}
