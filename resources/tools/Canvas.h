#pragma once
// A small indexed drawing surface for the picture generator. Coordinates run top-down as one
// draws; ToBitmap turns the rows round into the bottom-up order of the module's bitmaps.
#include "resources/Bmp.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zarvo::resources {

// The sixteen colours of the old display adapter, in its order: entry 13 is magenta.
constexpr uint8_t Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Purple = 5, Teal = 6, Silver = 7;
constexpr uint8_t Grey = 8, Red = 9, Lime = 10, Yellow = 11, Blue = 12, Magenta = 13, Aqua = 14, White = 15;

std::vector<Rgb> VgaColours();

class Canvas {
public:
    Canvas(int width, int height, uint8_t fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    uint8_t Get(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    void Set(int x, int y, uint8_t colour); // clipped

    void FillRect(int x, int y, int width, int height, uint8_t colour);
    void Line(int x0, int y0, int x1, int y1, uint8_t colour);
    void RectOutline(int x, int y, int width, int height, uint8_t colour);
    // Every pixel whose centre lies inside the ellipse around (cx, cy).
    void FillEllipse(double cx, double cy, double rx, double ry, uint8_t colour);
    // Pixels inside the ellipse whose outside neighbour lies outside it.
    void EllipseOutline(double cx, double cy, double rx, double ry, uint8_t colour);
    // Paints each pixel of the rectangle with what `shade` answers; a negative answer leaves it.
    void Paint(int x, int y, int width, int height, const std::function<int(int, int)>& shade);
    // Text in the generator's 3 x 5 capitals and digits, one pixel between characters.
    void Text(int x, int y, std::string_view text, uint8_t colour);
    static int TextWidth(std::string_view text);

    void Paste(const Canvas& from, int x, int y);
    // Places `cell` so that its lower-left corner stands at the bitmap origin (x, y).
    void PasteAtOrigin(const Canvas& cell, int x, int y);

    IndexedBitmap ToBitmap(std::vector<Rgb> colours) const;

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
};

}
