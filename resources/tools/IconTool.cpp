// zarvo_icon STAMP.bmp OUT.png SIZE: the program's icon for the desktop, drawn from the picture.
#include "window/ModuleImages.h"
#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zarvo_icon STAMP.bmp OUT.png SIZE\n");
        return 2;
    }
    QFile in(argv[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zarvo_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = in.readAll();
    const QImage stamp = zarvo::PictureImage({ reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size()) });
    if (stamp.isNull()) {
        std::fprintf(stderr, "zarvo_icon: %s is not a picture\n", argv[1]);
        return 1;
    }
    if (!zarvo::ProgramIcon(stamp, std::atoi(argv[3])).save(argv[2], "PNG")) {
        std::fprintf(stderr, "zarvo_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
