/*
 * Draws the file picture twice, 12 x 12 each: plain on the left, in selection colours on the
 * right. DrawSheet paints one cell and DrawPage joins them and adds the one colour beyond the
 * display colours.
 */
#include "Canvas.h"
#include "resources/PictureRules.h"
#include "Pictures.h"

namespace zarvo::resources {

namespace {

constexpr uint8_t Key = KeyColour;
constexpr uint8_t SelectedSheet = 16;

enum class Selection { NotSelected, Selected };

// A sheet 9 x 12 with its top right corner folded down.
Canvas DrawSheet(Selection selection)
{
    const bool selected = selection == Selection::Selected;
    const uint8_t outline = selected ? White : Black;
    const uint8_t sheet = selected ? SelectedSheet : White;
    const uint8_t lines = selected ? Navy : Grey;
    Canvas cell(12, 12, Key);
    cell.Paint(2, 0, 9, 12, [&](int x, int y) {
        // Column 9 gives fold 2: rows 0 and 1 stay background and row 2 is the edge. Left of
        // column 7 the value is negative and cuts nothing.
        const int fold = x - 7; // the fold cuts the corner x 7..10, y 0..3
        if (y < fold)
            return -1;
        const bool edge = x == 2 || x == 10 || y == 0 || y == 11 || y == fold;
        return static_cast<int>(edge ? outline : sheet);
    });
    cell.Line(7, 0, 7, 3, outline);
    cell.Line(7, 3, 10, 3, outline);
    // These three pixels fill the turned-down corner between the two lines.
    cell.Set(8, 1, Silver);
    cell.Set(8, 2, Silver);
    cell.Set(9, 2, Silver);
    for (int y : { 5, 7, 9 })
        cell.Line(4, y, 8, y, lines);
    return cell;
}

}

IndexedBitmap DrawPage()
{
    Canvas picture(24, 12, Key);
    picture.PasteAtOrigin(DrawSheet(Selection::NotSelected), 0, 0);
    picture.PasteAtOrigin(DrawSheet(Selection::Selected), 12, 0);
    auto colours = VgaColours();
    colours.push_back({ 208, 224, 255 }); // SelectedSheet
    return picture.ToBitmap(colours);
}

}
