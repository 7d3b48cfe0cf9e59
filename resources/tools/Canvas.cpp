/*
 * Draws into an array of colour-table indices, one byte per pixel, row after row from the top. The
 * shapes, the text and the pasting all end in Set, which drops whatever falls outside, so callers
 * may draw across the edges. The filled shapes go through Paint, which asks a function for the
 * colour of each pixel. Later drawing covers earlier drawing, and ToBitmap hands out the result
 * with a colour table that the caller supplies.
 */
#include "Canvas.h"
#include <cmath>
#include <cstdlib>
#include <map>

namespace zarvo::resources {

std::vector<Rgb> VgaColours()
{
    // The order must match the constants Black to White in Canvas.h, which index this table.
    // Pictures append their own colours behind it, from entry 16 on.
    return {
        { 0, 0, 0 },
        { 128, 0, 0 },
        { 0, 128, 0 },
        { 128, 128, 0 },
        { 0, 0, 128 },
        { 128, 0, 128 },
        { 0, 128, 128 },
        { 192, 192, 192 },
        { 128, 128, 128 },
        { 255, 0, 0 },
        { 0, 255, 0 },
        { 255, 255, 0 },
        { 0, 0, 255 },
        { 255, 0, 255 },
        { 0, 255, 255 },
        { 255, 255, 255 },
    };
}

Canvas::Canvas(int width, int height, uint8_t fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<size_t>(width) * height, fill)
{
}

void Canvas::Set(int x, int y, uint8_t colour)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[static_cast<size_t>(y) * m_width + x] = colour;
}

void Canvas::FillRect(int x, int y, int width, int height, uint8_t colour)
{
    Paint(x, y, width, height, [colour](int, int) { return colour; });
}

// Bresenham's line, both end points included. Line(0, 0, 3, 1) starts with error 2 and sets (0,0),
// (1,0), (2,1) and (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t colour)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once before either step: both tests must see the same error, or a diagonal step
        // would be judged by a half-updated value.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Canvas::RectOutline(int x, int y, int width, int height, uint8_t colour)
{
    // Line includes its end points, hence the - 1: width 15 from x 0 ends at x 14. Width and
    // height must be at least 1.
    Line(x, y, x + width - 1, y, colour);
    Line(x, y + height - 1, x + width - 1, y + height - 1, colour);
    Line(x, y, x, y + height - 1, colour);
    Line(x + width - 1, y, x + width - 1, y + height - 1, colour);
}

namespace {

bool InEllipse(double px, double py, double cx, double cy, double rx, double ry)
{
    // Scaled by the radii, the ellipse becomes the unit circle; the radii must not be 0. A point
    // exactly on the rim counts as inside.
    const double u = (px - cx) / rx;
    const double v = (py - cy) / ry;
    return u * u + v * v <= 1.0;
}

}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, uint8_t colour)
{
    Paint(0, 0, m_width, m_height,
        [&](int x, int y) { return InEllipse(x + 0.5, y + 0.5, cx, cy, rx, ry) ? colour : -1; });
}

void Canvas::EllipseOutline(double cx, double cy, double rx, double ry, uint8_t colour)
{
    Paint(0, 0, m_width, m_height, [&](int x, int y) {
        if (!InEllipse(x + 0.5, y + 0.5, cx, cy, rx, ry))
            return -1;
        // The neighbours are tested against the shape, not the pixels, so the outline does not
        // depend on what is drawn already. It lies within the filled area and therefore has to be
        // drawn after the fill.
        for (auto [nx, ny] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } })
            if (!InEllipse(x + nx + 0.5, y + ny + 0.5, cx, cy, rx, ry))
                return static_cast<int>(colour);
        return -1;
    });
}

// `shade` is also asked about pixels beyond the canvas, as clipping comes later in Set. Its
// answers have to fit a byte, since larger ones would be cut by the cast.
void Canvas::Paint(int x, int y, int width, int height, const std::function<int(int, int)>& shade)
{
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px) {
            const int colour = shade(px, py);
            if (colour >= 0)
                Set(px, py, static_cast<uint8_t>(colour));
        }
}

namespace {

// Rows of three bits, the leftmost bit the leftmost pixel; M and W take five columns.
const std::map<char, std::vector<const char*>>& Glyphs()
{
    // Only these characters can be drawn: at() throws std::out_of_range for any other. The rows of
    // a glyph must be equally long, because the first one gives the width.
    static const std::map<char, std::vector<const char*>> glyphs {
        { 'A', { ".X.", "X.X", "XXX", "X.X", "X.X" } },
        { 'M', { "X...X", "XX.XX", "X.X.X", "X...X", "X...X" } },
        { 'P', { "XX.", "X.X", "XX.", "X..", "X.." } },
        { 'Z', { "XXX", "..X", ".X.", "X..", "XXX" } },
        { 'R', { "XX.", "X.X", "XX.", "X.X", "X.X" } },
        { 'V', { "X.X", "X.X", "X.X", "X.X", ".X." } },
        { 'O', { ".X.", "X.X", "X.X", "X.X", ".X." } },
        { '0', { "XXX", "X.X", "X.X", "X.X", "XXX" } },
        { '2', { "XX.", "..X", ".X.", "X..", "XXX" } },
        { '.', { ".", ".", ".", ".", "X" } },
        { ' ', { ".", ".", ".", ".", "." } },
    };
    return glyphs;
}

}

int Canvas::TextWidth(std::string_view text)
{
    int width = 0;
    for (char c : text)
        width += static_cast<int>(std::string_view(Glyphs().at(c).front()).size()) + 1;
    // The last character has no gap after it: "AM" is 3 + 1 + 5 + 1 - 1 = 9 wide.
    return text.empty() ? 0 : width - 1;
}

void Canvas::Text(int x, int y, std::string_view text, uint8_t colour)
{
    for (char c : text) {
        const auto& rows = Glyphs().at(c);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            for (int column = 0; rows[row][column] != '\0'; ++column)
                if (rows[row][column] == 'X')
                    Set(x + column, y + row, colour);
        x += static_cast<int>(std::string_view(rows.front()).size()) + 1;
    }
}

void Canvas::Paste(const Canvas& from, int x, int y)
{
    // Background pixels are copied like the rest, so a pasted cell replaces its whole rectangle.
    for (int py = 0; py < from.m_height; ++py)
        for (int px = 0; px < from.m_width; ++px)
            Set(x + px, y + py, from.Get(px, py));
}

void Canvas::PasteAtOrigin(const Canvas& cell, int x, int y)
{
    // Turns a distance from the bottom into a top row: in a picture 40 high, a cell 20 high goes
    // to row 20 for y 0 and to row 0 for y 20.
    Paste(cell, x, m_height - y - cell.m_height);
}

IndexedBitmap Canvas::ToBitmap(std::vector<Rgb> colours) const
{
    IndexedBitmap bitmap;
    bitmap.width = m_width;
    bitmap.height = m_height;
    bitmap.colours = std::move(colours);
    bitmap.pixels.reserve(m_pixels.size());
    for (int y = m_height - 1; y >= 0; --y)
        for (int x = 0; x < m_width; ++x)
            bitmap.pixels.push_back(Get(x, y));
    return bitmap;
}

}
