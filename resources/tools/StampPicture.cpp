/*
 * Paints a shaded rubber stamp above a sheet with its imprint, 73 x 75 pixels. The shapes compute
 * a brightness per pixel, and RampEntry turns that into an index within one of three colour ramps.
 * DrawStamp paints from back to front, as each part overlaps or adjoins the one before.
 * StampColours has to build its table in exactly the layout that the constants describe.
 */
#include "Canvas.h"
#include "messages/ProgramVersion.h"
#include "resources/PictureRules.h"
#include "Pictures.h"
#include <algorithm>
#include <cmath>

namespace zarvo::resources {

namespace {

constexpr int Width = 73;
constexpr int Height = 75;
constexpr int CentreX = 36;

// Colour-table layout: the sixteen display colours, then three shading ramps, then a few
// plain colours; entry 214 is the background and nothing else uses it.
constexpr int RampSize = 64;
// The ramps start at 16, 80 and 144 and end before 208, where the plain colours begin. Every index
// has to stay below 256 to fit a pixel.
constexpr int WoodRamp = 16;
constexpr int LacquerRamp = WoodRamp + RampSize;
constexpr int RubberRamp = LacquerRamp + RampSize;
constexpr uint8_t Paper = 208;
constexpr uint8_t PaperShadow = 209;
constexpr uint8_t Ink = 210;
constexpr uint8_t Outline = 211;
constexpr uint8_t Background = StampBackground;

Rgb Mix(Rgb a, Rgb b, double t)
{
    auto channel = [t](uint8_t from, uint8_t to) {
        // Clamping t keeps the result between the two colours, and the difference is an int, so a
        // falling channel works as well.
        return static_cast<uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.0, 1.0)));
    };
    return { channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue) };
}

// Dark, then the colour itself at 70 %, then a highlight.
void AddRamp(std::vector<Rgb>& colours, Rgb dark, Rgb mid, Rgb light)
{
    for (int i = 0; i < RampSize; ++i) {
        // Dividing by 63 makes the last entry exactly the highlight; the change of halves falls
        // between entries 44 and 45.
        const double t = i / double(RampSize - 1);
        colours.push_back(t < 0.7 ? Mix(dark, mid, t / 0.7) : Mix(mid, light, (t - 0.7) / 0.3));
    }
}

std::vector<Rgb> StampColours()
{
    auto colours = VgaColours();
    AddRamp(colours, { 48, 24, 8 }, { 176, 112, 56 }, { 248, 216, 160 }); // wood
    AddRamp(colours, { 64, 0, 0 }, { 200, 24, 32 }, { 255, 224, 224 }); // lacquered knob
    AddRamp(colours, { 16, 16, 16 }, { 72, 60, 56 }, { 150, 140, 136 }); // rubber
    colours.push_back({ 255, 255, 248 }); // Paper
    colours.push_back({ 128, 128, 120 }); // PaperShadow
    colours.push_back({ 208, 16, 32 }); // Ink
    colours.push_back({ 40, 20, 8 }); // Outline
    // The table holds 16 + 3 * 64 + 4 = 212 colours by now, so the greys start at black and the
    // subtraction cannot wrap.
    while (colours.size() < 256)
        colours.push_back(Mix({ 0, 0, 0 }, { 255, 255, 255 }, (colours.size() - 212) / 44.0));
    // Overwrites one of the greys, so it has to come after the loop has filled the table.
    colours[Background] = { 192, 192, 192 };
    return colours;
}

int RampEntry(int ramp, double light)
{
    // Light 0 gives the first entry of the ramp and 1 the last, 63 further on. Without the clamp,
    // a bright highlight would run into the next ramp.
    return ramp + static_cast<int>(std::lround(std::clamp(light, 0.0, 1.0) * (RampSize - 1)));
}

// Diffuse light from the upper left and a little specular gleam, for a surface normal.
double Lighting(double nx, double ny, double nz, double gleam)
{
    // Nearly a unit vector. y is negative for light from above, as rows count downwards, and z
    // points to the viewer.
    const double lx = -0.5, ly = -0.6, lz = 0.62;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const double rz = 2 * diffuse * nz - lz; // reflected light towards the viewer
    // 0.18 is left where no light falls. The high power keeps the gleam to a small spot; the sum
    // may pass 1, which RampEntry cuts off.
    return 0.18 + 0.72 * diffuse + gleam * std::pow(std::max(0.0, rz), 12);
}

// A little grain across the wood, the same on every build.
double Grain(int x, int y)
{
    return 0.06 * std::sin(y * 1.9 + std::sin(x * 0.35) * 2.0);
}

void DrawKnob(Canvas& canvas)
{
    const double cx = CentreX + 0.5, cy = 13.0, rx = 12.4, ry = 10.3;
    canvas.Paint(0, 0, Width, 26, [&](int x, int y) {
        // u and v run from -1 to 1 across the knob and serve directly as the surface normal of a
        // ball, with the root as its z. Points outside must leave before the root is taken of a
        // negative number.
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        const double r2 = u * u + v * v;
        if (r2 > 1.0)
            return -1;
        return RampEntry(LacquerRamp, Lighting(u, v, std::sqrt(1.0 - r2), 0.5));
    });
    canvas.EllipseOutline(cx, cy, rx, ry, Outline);
}

void DrawNeck(Canvas& canvas)
{
    canvas.Paint(0, 21, Width, 20, [&](int x, int y) {
        // The neck widens downwards, from 4.5 to either side at row 21 to about 6.8 at row 40. It
        // is lit as an upright cylinder, so its normal has no y part.
        const double halfWidth = 4.5 + (y - 21) * 0.12;
        const double u = (x + 0.5 - (CentreX + 0.5)) / halfWidth;
        if (std::abs(u) > 1.0)
            return -1;
        if (std::abs(u) > 0.85)
            return static_cast<int>(Outline);
        return RampEntry(WoodRamp, Lighting(u, 0, std::sqrt(1.0 - u * u), 0.3) + Grain(x, y) * 0.5);
    });
    // The collar where the handle meets the block.
    canvas.FillEllipse(CentreX + 0.5, 40.5, 10.5, 3.0, RampEntry(WoodRamp, 0.35));
    canvas.EllipseOutline(CentreX + 0.5, 40.5, 10.5, 3.0, Outline);
    // Repaints the neck over the back half of the collar, so that it seems to stand in it. Rows 37
    // to 39 are covered; from row 40 on the collar stays in front.
    canvas.Paint(0, 37, Width, 4, [&](int x, int y) {
        const double u = (x + 0.5 - (CentreX + 0.5)) / 5.4;
        if (std::abs(u) > 1.0 || y > 39)
            return -1;
        return std::abs(u) > 0.8 ? static_cast<int>(Outline) : RampEntry(WoodRamp, 0.75 - 0.3 * u);
    });
}

void DrawBlock(Canvas& canvas)
{
    const int left = 8, right = 64, top = 43, front = 47, bottom = 57;
    // The top face, narrowing to the back.
    canvas.Paint(0, top, Width, front - top, [&](int x, int y) {
        // Row 43 is inset by 4 and spans 12 to 60; row 46 by 1. The outline lines below use the
        // same corners.
        const int inset = front - y;
        if (x < left + inset || x > right - inset)
            return -1;
        return RampEntry(WoodRamp, 0.9 - 0.04 * inset + Grain(x, y));
    });
    canvas.Paint(left, front, right - left + 1, bottom - front + 1, [&](int x, int y) {
        const double across = (x - left) / double(right - left);
        // The front darkens from left to right and slightly downwards, in keeping with the light
        // from the upper left.
        return RampEntry(WoodRamp, 0.62 - 0.25 * across - 0.02 * (y - front) + Grain(x, y));
    });
    canvas.Line(left + (front - top), top, right - (front - top), top, Outline);
    canvas.Line(left, front, left + (front - top), top, Outline);
    canvas.Line(right, front, right - (front - top), top, Outline);
    canvas.RectOutline(left, front, right - left + 1, bottom - front + 1, Outline);
    canvas.Line(left + 1, front + 1, right - 1, front + 1, RampEntry(WoodRamp, 0.95));
}

void DrawRubber(Canvas& canvas)
{
    // Starts in the row right below the block, which ends at 57, and is two columns narrower on
    // each side.
    canvas.Paint(10, 58, 53, 4,
        [&](int x, int y) { return RampEntry(RubberRamp, 0.8 - 0.2 * (y - 58) - 0.3 * (x - 10) / 52.0); });
    canvas.Line(10, 61, 62, 61, Black);
}

// The sheet below, with the stamp's last imprint.
void DrawImprint(Canvas& canvas)
{
    // The shadow goes first: the sheet then covers all but two columns at the right and one row at
    // the bottom.
    canvas.FillRect(4, 64, 68, 11, PaperShadow);
    canvas.FillRect(2, 63, 68, 11, Paper);
    canvas.RectOutline(2, 63, 68, 11, PaperShadow);
    canvas.RectOutline(15, 64, 43, 9, Ink);
    // Every character of the version needs a glyph in Canvas, or drawing throws. The frame leaves
    // 41 columns inside; with "2.0" the word would be 31 wide and start at 36 - 15 = 21.
    const std::string word = "ZARVO " + std::string(ZarvoVersion);
    canvas.Text(CentreX - Canvas::TextWidth(word) / 2, 66, word, Ink);
}

}

IndexedBitmap DrawStamp()
{
    Canvas canvas(Width, Height, Background);
    // The order matters: the collar reaches over the block's top edge, and the knob hides the
    // upper end of the neck.
    DrawImprint(canvas);
    DrawRubber(canvas);
    DrawBlock(canvas);
    DrawNeck(canvas);
    DrawKnob(canvas);
    return canvas.ToBitmap(StampColours());
}

}
