#include "Placement.h"
#include <algorithm>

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
    return Centred(screenWidth, screenHeight, 300, 210, 600, 420);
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

}
