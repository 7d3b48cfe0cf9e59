// zarvo_icon STAMP.bmp OUT.png SIZE, or zarvo_icon STAMP.bmp OUT.svg: the program's icon for the
// desktop, drawn from the picture at SIZE pixels square, or as SVG from its pixels.
#include "IconSvg.h"
#include "window/ModuleImages.h"
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The background is taken out first, so that IconSvg finds it transparent and leaves it out. QFile
// buffers its writes, so a full disk may show only at the flush, which therefore counts towards
// success.
bool WriteSvg(const QImage& stamp, const char* path)
{
    QFile out(path);
    const std::string svg = zarvo::resources::IconSvg(zarvo::StampWithoutBackground(stamp));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && out.write(svg.data(), qint64(svg.size())) == qint64(svg.size()) && out.flush();
}

bool IsSvg(std::string_view path)
{
    // The length test also keeps the subtraction from wrapping, and a bare ".svg" is refused.
    // Upper-case endings do not match.
    return path.size() > 4 && path.substr(path.size() - 4) == ".svg";
}

}

int main(int argc, char** argv)
{
    const bool svg = argc == 3 && IsSvg(argv[2]);
    // atoi gives 0 for text that is no number, which leads to the usage line just like a missing
    // size.
    const int size = argc == 4 ? std::atoi(argv[3]) : 0;
    if (!svg && size <= 0) {
        std::fprintf(stderr, "usage: zarvo_icon STAMP.bmp OUT.png SIZE\n       zarvo_icon STAMP.bmp OUT.svg\n");
        return 2;
    }
    QFile in(argv[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zarvo_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = in.readAll();
    const QImage stamp
        = zarvo::PictureImage({ reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size()) });
    if (stamp.isNull()) {
        std::fprintf(stderr, "zarvo_icon: %s is not a picture\n", argv[1]);
        return 1;
    }
    // The format is named, so the output is PNG whatever the ending of its name.
    const bool written = svg ? WriteSvg(stamp, argv[2]) : zarvo::ProgramIcon(stamp, size).save(argv[2], "PNG");
    if (!written) {
        std::fprintf(stderr, "zarvo_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
