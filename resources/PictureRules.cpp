/*
 * Holds the expected layout of each picture and checks a decoded bitmap against it. CheckPicture
 * first tests the bitmap as a whole, and only when that holds does it look at single cells and
 * then compare cells with each other. The cell checks read pixels by position without a bounds
 * test of their own, so they depend on this order. Coordinates count from the lower-left corner,
 * with row 0 at the bottom.
 */
#include "PictureRules.h"
#include <algorithm>

namespace zarvo::resources {

const std::vector<PictureRule>& PictureRules()
{
    // Built once, on the first call, so references and pointers to the rules stay valid
    // afterwards. Cells must add up to the bitmap by hand: in "CommDlg" three of 16 and five of 18
    // pixels make the width of 138. In "GMTime" the pressed cells start at y 20, which is the
    // upper half of the picture.
    static const std::vector<PictureRule> rules {
        { "GMTime", 48, 40, 16, -1, 0,
            {
                { "AM released", 0, 0, 24, 20 },
                { "PM released", 24, 0, 24, 20 },
                { "AM pressed", 0, 20, 24, 20 },
                { "PM pressed", 24, 20, 24, 20 },
            } },
        { "CommDlg", 138, ListCellHeight, 16, KeyColour, ListArtRows,
            {
                { "directory above the current one", 0, 0, 16, ListCellHeight },
                { "current directory", 16, 0, 16, ListCellHeight },
                { "directory below the current one", 32, 0, 16, ListCellHeight },
                { "drives A and B", 48, 0, 18, ListCellHeight },
                { "drive C", 66, 0, 18, ListCellHeight },
                { "drive D", 84, 0, 18, ListCellHeight },
                { "drive E", 102, 0, 18, ListCellHeight },
                { "other drives", 120, 0, 18, ListCellHeight },
            } },
        { "Page", 24, 12, 16, KeyColour, 0,
            {
                { "file not selected", 0, 0, 12, 12 },
                { "file selected", 12, 0, 12, 12 },
            } },
        { "Stamp", 73, 75, 256, StampBackground, 0,
            {
                { "About picture", 0, 0, 73, 75 },
            } },
    };
    return rules;
}

const PictureRule* FindPictureRule(const std::string& name)
{
    const auto& rules = PictureRules();
    auto found = std::find_if(rules.begin(), rules.end(), [&](const PictureRule& rule) { return rule.name == name; });
    // The pointer refers into the static table, so the caller does not own it; an unknown name
    // gives nullptr.
    return found == rules.end() ? nullptr : &*found;
}

namespace {

bool Inside(const PictureCell& cell, const IndexedBitmap& bitmap)
{
    // The edges are exclusive: a cell at x 120 with width 18 ends at 138 and just fits a bitmap
    // 138 wide. Requiring a positive width and height also means that CellPixels never returns an
    // empty list for a cell that passed.
    return cell.x >= 0 && cell.y >= 0 && cell.width > 0 && cell.height > 0 && cell.x + cell.width <= bitmap.width
        && cell.y + cell.height <= bitmap.height;
}

std::vector<uint8_t> CellPixels(const PictureCell& cell, const IndexedBitmap& bitmap)
{
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(cell.width) * static_cast<size_t>(cell.height));
    for (int y = cell.y; y < cell.y + cell.height; ++y)
        for (int x = cell.x; x < cell.x + cell.width; ++x)
            pixels.push_back(bitmap.At(x, y));
    return pixels;
}

void CheckCell(
    const PictureRule& rule, const PictureCell& cell, const IndexedBitmap& bitmap, std::vector<std::string>& problems)
{
    const std::string name = rule.name + " cell \"" + cell.what + "\"";
    // The bitmap has its rule's size by now, so this catches a cell in the rule table that does
    // not fit.
    if (!Inside(cell, bitmap)) {
        problems.push_back(name + " does not lie inside the bitmap");
        return;
    }
    // Last column and row that belong to the cell, hence the - 1: x 16 with width 16 gives right
    // 31.
    const int right = cell.x + cell.width - 1;
    const int top = cell.y + cell.height - 1;
    // A background of -1 means the rule has none, and the corners may then hold anything.
    if (rule.background >= 0) {
        for (auto [x, y] : { std::pair { cell.x, cell.y }, { right, cell.y }, { cell.x, top }, { right, top } }) {
            if (bitmap.At(x, y) != rule.background)
                problems.push_back(name + ": corner (" + std::to_string(x) + ", " + std::to_string(y)
                    + ") is not the background entry " + std::to_string(rule.background));
        }
    }
    const auto pixels = CellPixels(cell, bitmap);
    // A cell of one single colour counts as blank, whichever entry that is. front() is valid
    // because Inside has ruled out an empty cell.
    if (std::all_of(pixels.begin(), pixels.end(), [&](uint8_t p) { return p == pixels.front(); }))
        problems.push_back(name + " is blank");
    if (rule.artRows > 0) {
        // Rows count upwards, so the rows above the art have the higher numbers: with y 0, 15 art
        // rows and height 23, rows 15 to 22 must be background. A rule that sets artRows therefore
        // needs a background as well, since no pixel equals -1.
        for (int y = cell.y + rule.artRows; y <= top; ++y)
            for (int x = cell.x; x <= right; ++x)
                if (bitmap.At(x, y) != rule.background) {
                    problems.push_back(name + " draws above its bottom " + std::to_string(rule.artRows) + " rows");
                    // One report per cell is enough; without this return each further stray pixel
                    // would add the same line.
                    return;
                }
    }
}

// Two cells of one size hold the same pixels.
bool SamePixels(const PictureCell& a, const PictureCell& b, const IndexedBitmap& bitmap)
{
    // The loops use only the size of a, so the caller must pass cells of equal size that lie
    // inside the bitmap.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (bitmap.At(a.x + x, a.y + y) != bitmap.At(b.x + x, b.y + y))
                return false;
    return true;
}

void CheckCellsDiffer(const PictureRule& rule, const IndexedBitmap& bitmap, std::vector<std::string>& problems)
{
    // Starting j behind i visits each pair once and never compares a cell with itself.
    for (size_t i = 0; i < rule.cells.size(); ++i)
        for (size_t j = i + 1; j < rule.cells.size(); ++j) {
            const auto& a = rule.cells[i];
            const auto& b = rule.cells[j];
            // Cells of different sizes cannot be the same picture. In "CommDlg" this leaves 13 of
            // 28 pairs: 3 among the directories and 10 among the drives.
            if (!Inside(a, bitmap) || !Inside(b, bitmap) || a.width != b.width || a.height != b.height)
                continue;
            if (SamePixels(a, b, bitmap))
                problems.push_back(rule.name + " cells \"" + a.what + "\" and \"" + b.what + "\" look the same");
        }
}

}

std::vector<std::string> CheckPicture(const PictureRule& rule, const IndexedBitmap& bitmap)
{
    std::vector<std::string> problems;
    const int colours = static_cast<int>(bitmap.colours.size());
    if (colours < rule.minColours)
        problems.push_back(
            rule.name + " has " + std::to_string(colours) + " colours, fewer than " + std::to_string(rule.minColours));
    if (bitmap.width != rule.width || bitmap.height != rule.height)
        problems.push_back(rule.name + " is " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height)
            + " pixels instead of " + std::to_string(rule.width) + " x " + std::to_string(rule.height));
    // Entries count from 0, so background 13 needs at least 14 colours; -1 never triggers this.
    if (rule.background >= colours)
        problems.push_back(rule.name + " has no colour-table entry " + std::to_string(rule.background));
    // max_element must not be dereferenced for an empty range, so no pixels read as entry 0. With
    // an empty colour table even that is reported, as 0 >= 0.
    const uint8_t highest = bitmap.pixels.empty() ? 0 : *std::max_element(bitmap.pixels.begin(), bitmap.pixels.end());
    if (highest >= colours)
        problems.push_back(rule.name + " uses entry " + std::to_string(highest) + " beyond its colour table");
    // The cell checks are skipped after any problem above: with a wrong size, their positions
    // could fall outside the pixels.
    if (!problems.empty())
        return problems;
    for (const PictureCell& cell : rule.cells)
        CheckCell(rule, cell, bitmap, problems);
    CheckCellsDiffer(rule, bitmap, problems);
    return problems;
}

}
