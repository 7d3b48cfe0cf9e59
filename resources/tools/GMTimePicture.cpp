/*
 * Draws a button with a small clock and the letters AM or PM in four cells of 24 x 20. DrawCell
 * puts the frame, the clock and the mark together for one half of the day and one button state;
 * DrawGMTime sets AM left and PM right, with the released cells in the lower row. A pressed cell
 * has its contents moved by one pixel and its shading changed.
 */
#include "Canvas.h"
#include "Pictures.h"
#include <cmath>

namespace zarvo::resources {

namespace {

constexpr int CellWidth = 24;
constexpr int CellHeight = 20;
constexpr uint8_t PressedFace = 16;
constexpr uint8_t ClockFace = 17;
constexpr uint8_t NightFace = 18;

enum class Meridiem { Am, Pm };
enum class ButtonState { Released, Pressed };

void DrawFrame(Canvas& cell, ButtonState state)
{
    cell.RectOutline(0, 0, CellWidth, CellHeight, Black);
    if (state == ButtonState::Released) {
        // White stops one pixel short of the far corners, which belong to the grey edges below and
        // to the right.
        cell.Line(1, 1, CellWidth - 3, 1, White);
        cell.Line(1, 1, 1, CellHeight - 3, White);
        cell.Line(1, CellHeight - 2, CellWidth - 2, CellHeight - 2, Grey);
        cell.Line(CellWidth - 2, 1, CellWidth - 2, CellHeight - 2, Grey);
    } else {
        // A pressed button has shadow at the top and left only, so it looks sunken.
        cell.Line(1, 1, CellWidth - 2, 1, Grey);
        cell.Line(1, 1, 1, CellHeight - 2, Grey);
    }
    // Rounded corners, as the buttons of the window system have them.
    for (auto [x, y] :
        { std::pair { 0, 0 }, { CellWidth - 1, 0 }, { 0, CellHeight - 1 }, { CellWidth - 1, CellHeight - 1 } })
        cell.Set(x, y, Silver);
}

void DrawClock(Canvas& cell, double cx, double cy, Meridiem meridiem)
{
    const double radius = 4.6;
    cell.FillEllipse(cx, cy, radius, radius, meridiem == Meridiem::Am ? ClockFace : NightFace);
    cell.EllipseOutline(cx, cy, radius, radius, Black);
    // The centre 6.5 is the middle of pixel 6, which keeps the clock symmetrical around that
    // pixel.
    const int x = static_cast<int>(std::floor(cx));
    const int y = static_cast<int>(std::floor(cy));
    // Hour marks at 12, 3, 6 and 9; the hands show ten past ten.
    cell.Set(x, y - 3, Grey);
    cell.Set(x + 3, y, Grey);
    cell.Set(x, y + 3, Grey);
    cell.Set(x - 3, y, Grey);
    cell.Line(x, y, x - 2, y - 1, Black);
    cell.Line(x, y, x + 2, y - 2, Black);
    // Both hands start here, so the hub is set after them.
    cell.Set(x, y, Maroon);
}

Canvas DrawCell(Meridiem meridiem, ButtonState state)
{
    const int shift = state == ButtonState::Pressed ? 1 : 0;
    Canvas cell(CellWidth, CellHeight, state == ButtonState::Pressed ? PressedFace : Silver);
    DrawFrame(cell, state);
    DrawClock(cell, 6.5 + shift, 9.5 + shift, meridiem);
    const char* mark = meridiem == Meridiem::Am ? "AM" : "PM";
    const uint8_t ink = meridiem == Meridiem::Am ? Navy : Maroon;
    // Both marks are 9 wide and fill columns 12 to 20, or 13 to 21 when pressed, just inside the
    // frame at 23.
    cell.Text(12 + shift, 7 + shift, mark, ink);
    return cell;
}

}

IndexedBitmap DrawGMTime()
{
    Canvas picture(2 * CellWidth, 2 * CellHeight, Silver);
    for (auto meridiem : { Meridiem::Am, Meridiem::Pm })
        for (auto state : { ButtonState::Released, ButtonState::Pressed }) {
            const int x = meridiem == Meridiem::Am ? 0 : CellWidth;
            // Counted from the bottom: the released cells fill the first 20 rows of the bitmap's
            // bottom-up order.
            const int y = state == ButtonState::Released ? 0 : CellHeight;
            picture.PasteAtOrigin(DrawCell(meridiem, state), x, y);
        }
    auto colours = VgaColours();
    colours.push_back({ 160, 160, 160 }); // PressedFace
    colours.push_back({ 255, 255, 232 }); // ClockFace
    colours.push_back({ 200, 208, 240 }); // NightFace
    return picture.ToBitmap(colours);
}

}
