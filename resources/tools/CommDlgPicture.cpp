/*
 * Draws the strip of folder and drive pictures for the lists: three folders 16 wide, then five
 * drives 18 wide. Each Draw function paints one cell on the key colour, back parts first, and
 * DrawCommDlg pastes the cells side by side. The colour constants from 16 on are indices into the
 * table that DrawCommDlg completes at its end, so both must be changed together.
 */
#include "Canvas.h"
#include "resources/PictureRules.h"
#include "Pictures.h"

namespace zarvo::resources {

namespace {

constexpr int ArtHeight = ListArtRows - 1; // one row below stays background: the item's gap
constexpr uint8_t Key = KeyColour;
constexpr uint8_t FolderLight = 16;
constexpr uint8_t FolderMid = 17;
constexpr uint8_t FolderDark = 18;
constexpr uint8_t DriveFace = 19;
constexpr uint8_t DriveTop = 20;

enum class Folder { Closed, Open, OpenCurrent };

void FolderBack(Canvas& art)
{
    // The tab comes first, so that the body's top edge at row 3 closes it from below.
    art.FillRect(1, 1, 6, 3, FolderMid);
    art.RectOutline(1, 1, 6, 3, Black);
    art.FillRect(0, 3, 15, 10, FolderMid);
    art.RectOutline(0, 3, 15, 10, Black);
}

Canvas DrawFolder(Folder kind)
{
    Canvas art(16, ArtHeight, Key);
    FolderBack(art);
    if (kind == Folder::Closed) {
        // Light along the top and left, shadow along the bottom and right, just inside the
        // outline, make the closed folder look raised.
        art.Line(1, 4, 13, 4, FolderLight);
        art.Line(1, 4, 1, 11, FolderLight);
        art.Line(2, 11, 13, 11, FolderDark);
        art.Line(13, 5, 13, 11, FolderDark);
        return art;
    }
    // Darkens the whole inside, columns 1 to 13 and rows 4 to 11: what shows behind the flap is
    // the inner back.
    art.FillRect(1, 4, 13, 8, FolderDark);
    if (kind == Folder::OpenCurrent) {
        // A sheet stands in the open folder: this is where the files are.
        art.FillRect(4, 2, 8, 6, White);
        art.RectOutline(4, 2, 8, 6, Black);
        art.Line(6, 4, 9, 4, Grey);
    }
    // The front flap, tipped forward.
    art.Paint(0, 6, 16, 7, [](int x, int y) {
        const int left = 12 - y; // the slanted left edge: x 6 at the top row, x 0 at the bottom
        // Integer division steps the right edge in by one column every three rows: 15 in rows 6 to
        // 8, 14 in rows 9 to 11, 13 in row 12.
        const int right = 15 - (y - 6) / 3;
        if (x < left || x > right)
            return -1;
        const bool edge = y == 6 || y == 12 || x == left || x == right;
        // The cast gives both returns the type int, which a lambda with a deduced return type
        // needs beside the -1.
        return static_cast<int>(edge ? Black : FolderLight);
    });
    return art;
}

enum class Light { Green, Aqua, Yellow };

Canvas DrawHardDisk(Light light)
{
    Canvas art(18, ArtHeight, Key);
    // Top face, seen from above and in front.
    art.Paint(1, 3, 16, 3, [](int x, int y) {
        // The left edge slants from x 3 in row 3 to x 1 in row 5, while the right edge stays at
        // 16, where the front face ends too.
        const int left = 1 + (5 - y);
        if (x < left)
            return -1;
        return static_cast<int>(y == 3 || x == left || x == 16 ? Black : DriveTop);
    });
    art.FillRect(1, 6, 16, 6, DriveFace);
    art.RectOutline(1, 6, 16, 6, Black);
    art.Line(3, 8, 9, 8, Grey);
    art.Line(2, 10, 15, 10, Grey);
    // The lamp is the only difference between the three hard disks.
    const uint8_t lamp = light == Light::Green ? Lime : light == Light::Aqua ? Aqua : Yellow;
    art.FillRect(13, 8, 2, 1, lamp);
    return art;
}

Canvas DrawDiskette()
{
    Canvas art(18, ArtHeight, Key);
    art.FillRect(3, 1, 12, 12, Navy);
    art.RectOutline(3, 1, 12, 12, Black);
    art.Set(14, 1, Key); // the cut corner
    // With the corner pixel cleared, this one closes the outline diagonally between (13,1) and
    // (14,2).
    art.Set(13, 2, Black);
    art.FillRect(6, 1, 6, 4, Silver);
    art.RectOutline(6, 1, 6, 4, Black);
    art.FillRect(9, 2, 2, 2, Navy);
    art.FillRect(5, 7, 8, 5, White);
    art.Line(6, 9, 11, 9, Grey);
    return art;
}

Canvas DrawNetworkDrive()
{
    Canvas art(18, ArtHeight, Key);
    art.FillRect(3, 1, 12, 6, DriveFace);
    art.RectOutline(3, 1, 12, 6, Black);
    art.Line(5, 3, 9, 3, Grey);
    art.FillRect(11, 3, 2, 1, Lime);
    art.Line(8, 7, 8, 10, Black);
    art.Line(9, 7, 9, 10, Grey);
    art.Line(1, 11, 16, 11, Black);
    // Drawn after the wire, so that the two end blocks cover its ends.
    art.FillRect(0, 10, 2, 3, Teal);
    art.FillRect(16, 10, 2, 3, Teal);
    return art;
}

}

IndexedBitmap DrawCommDlg()
{
    // 138 is 3 * 16 + 5 * 18. Each cell starts where the one before ends, and y 1 keeps the lowest
    // row in the key colour.
    Canvas picture(138, ListCellHeight, Key);
    picture.PasteAtOrigin(DrawFolder(Folder::Open), 0, 1);
    picture.PasteAtOrigin(DrawFolder(Folder::OpenCurrent), 16, 1);
    picture.PasteAtOrigin(DrawFolder(Folder::Closed), 32, 1);
    picture.PasteAtOrigin(DrawDiskette(), 48, 1);
    picture.PasteAtOrigin(DrawHardDisk(Light::Green), 66, 1);
    picture.PasteAtOrigin(DrawHardDisk(Light::Aqua), 84, 1);
    picture.PasteAtOrigin(DrawHardDisk(Light::Yellow), 102, 1);
    picture.PasteAtOrigin(DrawNetworkDrive(), 120, 1);
    auto colours = VgaColours();
    // Must be pushed in the order of the constants: the first one lands at entry 16, right behind
    // the display colours.
    colours.push_back({ 255, 244, 160 }); // FolderLight
    colours.push_back({ 232, 200, 64 }); // FolderMid
    colours.push_back({ 168, 128, 16 }); // FolderDark
    colours.push_back({ 200, 200, 200 }); // DriveFace
    colours.push_back({ 240, 240, 240 }); // DriveTop
    return picture.ToBitmap(colours);
}

}
