#pragma once
// Where the frame and the dialogs stand on a screen, worked out without the toolkit.
namespace zarvo {

struct Placement {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
    bool operator==(const Placement&) const = default;
};

// 600 x 420 at (cx / 2 - 300, cy / 2 - 210); on a screen too small for it the top left corner
// stays on the screen, so the caption and the menu can be reached.
Placement FramePlacement(int screenWidth, int screenHeight);
// 270 x 196 at (cx / 2 - 140, cy / 2 - 98), kept on the screen the same way.
Placement AboutPlacement(int screenWidth, int screenHeight);
// The input dialog: 400 x 156 at (cx / 2 - 200, cy / 2 - 78), centred, kept on the screen.
Placement InputPlacement(int screenWidth, int screenHeight);
// The properties dialog: 348 x 200 at (cx / 2 - 174, cy / 2 - 100), centred, kept on the screen.
Placement PropertiesPlacement(int screenWidth, int screenHeight);

}
