/*
 * Computes window rectangles from plain integers and keeps no state. Centred bounds just the left
 * and top edges, so a window larger than the screen runs off the right and bottom, while
 * FrameOnScreen also cuts the size. OnDevicePixels rounds to the step that DevicePixelStep finds.
 */
#include "Placement.h"
#include <algorithm>
#include <cmath>

namespace zarvo {

namespace {

// Halves by signed integer division, as the old placement took them.
Placement Centred(int screenWidth, int screenHeight, int left, int up, int width, int height)
{
    return { std::max(0, screenWidth / 2 - left), std::max(0, screenHeight / 2 - up), width, height };
}

}

Placement FramePlacement(int screenWidth, int screenHeight)
{
    return Centred(screenWidth, screenHeight, FrameWidth / 2, FrameHeight / 2, FrameWidth, FrameHeight);
}

Placement FrameOnScreen(Placement wanted, Placement available, int borderWidth, int borderHeight)
{
    // The size comes first because the position limits below depend on it.
    const int width = std::max(1, std::min(wanted.width, available.width - borderWidth));
    const int height = std::max(1, std::min(wanted.height, available.height - borderHeight));
    // The outer max wins, so a frame that cannot fit keeps its left edge visible.
    const int x = std::max(available.x, std::min(wanted.x, available.x + available.width - borderWidth - width));
    const int y = std::max(available.y, std::min(wanted.y, available.y + available.height - borderHeight - height));
    return { x, y, width, height };
}

int FillingAcross(int fontAcross, int templateWidth, int frameWidth)
{
    // Rounded up: 600 pixels over 350 units gives 7, as 6 would cover only 525.
    const int filling = (frameWidth * 4 + templateWidth - 1) / templateWidth;
    return std::max(fontAcross, filling);
}

Placement AboutPlacement(int screenWidth, int screenHeight)
{
    return Centred(screenWidth, screenHeight, 140, 98, 270, 196);
}

Placement InputPlacement(int screenWidth, int screenHeight)
{
    return Centred(screenWidth, screenHeight, 200, 78, 400, 156);
}

Placement PropertiesPlacement(int screenWidth, int screenHeight)
{
    return Centred(screenWidth, screenHeight, 174, 100, 348, 200);
}

int DevicePixelStep(double devicePixelRatio)
{
    // A ratio of 1.25 gives 4; the tolerance absorbs floating-point error.
    for (int step = 1; step <= 8; ++step) {
        const double device = devicePixelRatio * step;
        if (std::abs(device - std::round(device)) < 1e-6)
            return step;
    }
    return 1;
}

Placement OnDevicePixels(Placement at, int step)
{
    // Division truncates toward zero, so negatives are rounded apart: with step 2, -3 becomes -4.
    const auto down = [step](int v) { return v >= 0 ? v / step * step : -((-v + step - 1) / step * step); };
    const auto up = [step](int v) { return (v + step - 1) / step * step; };
    const int x = down(at.x);
    const int y = down(at.y);
    // The last column and row on the step: the width less one a multiple of it.
    const int width = up(at.x + at.width - x - 1) + 1;
    // With step 2, y 3 and height 10 become 2 and 11; the last row stays 12.
    const int height = up(at.y + at.height - y - 1) + 1;
    return { x, y, width, height };
}

}
