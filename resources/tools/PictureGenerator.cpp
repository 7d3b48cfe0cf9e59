// zarvo_pictures DIR: writes the module's pictures into DIR as GMTime.bmp, CommDlg.bmp, Page.bmp
// and Stamp.bmp.
#include "resources/Bmp.h"
#include "Pictures.h"
#include <cstdio>
#include <string>

namespace {

// Returns false after reporting the failure itself, so callers need not print anything.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only then.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    using namespace zarvo::resources;
    if (argc != 2) {
        std::fputs("usage: zarvo_pictures DIR\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    // Ties each file name to the function that draws it; a further picture needs only a line here.
    const struct {
        const char* name;
        IndexedBitmap (*draw)();
    } pictures[] = {
        { "GMTime", DrawGMTime },
        { "CommDlg", DrawCommDlg },
        { "Page", DrawPage },
        { "Stamp", DrawStamp },
    };
    for (const auto& picture : pictures) {
        // Stops at the first failure; pictures written before it stay in DIR.
        if (!WriteFile(dir + "/" + picture.name + ".bmp", EncodeBmp(picture.draw())))
            return 1;
    }
    return 0;
}
