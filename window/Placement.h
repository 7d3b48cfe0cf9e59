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

// The frame's own size, which it keeps unless the machine's fonts make its client larger.
constexpr int FrameWidth = 600;
constexpr int FrameHeight = 420;

// 600 x 420 at (cx / 2 - 300, cy / 2 - 210); on a screen too small for it the top left corner
// stays on the screen, so the caption and the menu can be reached.
Placement FramePlacement(int screenWidth, int screenHeight);

// The frame on the screen's free area `available`, when `wanted` is where and how large it would
// stand and `borderWidth` and `borderHeight` are what the window system adds around it (caption
// and borders): no larger than the free area holds, and moved onto it. The client scrolls inside
// a frame cut so.
Placement FrameOnScreen(Placement wanted, Placement available, int borderWidth, int borderHeight);

// The pixels that four dialog units take across in a template `templateWidth` units wide that is
// to fill `frameWidth` pixels: the font's own `fontAcross`, or more where the template at the
// font's measure would leave part of the frame empty.
int FillingAcross(int fontAcross, int templateWidth, int frameWidth);

// 270 x 196 at (cx / 2 - 140, cy / 2 - 98), kept on the screen the same way.
Placement AboutPlacement(int screenWidth, int screenHeight);
// The input dialog: 400 x 156 at (cx / 2 - 200, cy / 2 - 78), centred, kept on the screen.
Placement InputPlacement(int screenWidth, int screenHeight);
// The properties dialog: 348 x 200 at (cx / 2 - 174, cy / 2 - 100), centred, kept on the screen.
Placement PropertiesPlacement(int screenWidth, int screenHeight);

// At a fractional scale a one-pixel frame is drawn whole only where the control's left and top
// edges and its last column and row fall on whole device pixels; elsewhere the control's inner
// parts cover it. The step in pixels at which they do (2 at 1.5 times the size), and `at` moved to
// that step and grown to it, never shrunk, so that nothing inside is cut.
int DevicePixelStep(double devicePixelRatio);
Placement OnDevicePixels(Placement at, int step);

}
