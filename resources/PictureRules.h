#pragma once
// The pictures of the module and the cells the drawing code takes from them. Cell origins are
// measured from the bitmap's lower-left corner, as the device-independent-bitmap copy takes them.
#include "Bmp.h"
#include <string>
#include <vector>

namespace zarvo::resources {

constexpr int KeyColour = 13; // replaced by the item's background before a list picture is drawn
constexpr int StampBackground = 214; // replaced by the button face before the About picture is drawn

// Drive and directory cells are as high as the list item less one pixel. The bitmap serves
// items up to this height + 1; its drawing stays in the bottom ListArtRows rows, so an item of
// ListArtRows + 1 pixels already shows it whole.
constexpr int ListCellHeight = 23;
constexpr int ListArtRows = 15;

struct PictureCell {
    std::string what;
    int x;
    int y;
    int width;
    int height;
};

struct PictureRule {
    std::string name;
    int width; // the size the generator makes
    int height;
    int minColours; // entries the colour table needs at least
    int background; // the entry every cell's corners hold, or -1
    int artRows; // non-background pixels only in the bottom rows of a cell, or 0
    std::vector<PictureCell> cells;
};

const std::vector<PictureRule>& PictureRules();
const PictureRule* FindPictureRule(const std::string& name);

// Every way the bitmap breaks its rule, one line each.
std::vector<std::string> CheckPicture(const PictureRule& rule, const IndexedBitmap& bitmap);

}
