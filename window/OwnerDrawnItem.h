#pragma once
// What an owner-drawn item shows, worked out from the logic's data without the toolkit: which
// picture cell goes where, on which background, and which texts in which boxes. The window's
// delegates only paint what these values say.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Item-local pixel box, right and bottom exclusive, as the item rectangle's edges.
struct ItemBox {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };
    bool operator==(const ItemBox&) const = default;
};

struct ItemSize {
    int width { 0 };
    int height { 0 };
};

enum class ItemSelection { NotSelected, Selected };
enum class TextAlignment { Left, Right };
// Texts stand at the top of their box, or in the middle of a box much taller than a line.
enum class TextRows { Top, Centred };
// A text longer than its box is cut at the box's edge, or loses its middle.
enum class TextElision { Cut, Middle };

// A cell of a module picture. Its origin is counted from the bitmap's lower-left corner, as the
// old bitmap copy took it; CellTopRow turns it into the row of a top-down image.
struct PictureCell {
    std::string_view picture;
    int sourceX { 0 };
    int sourceY { 0 };
    ItemBox box; // where the cell goes; the cell is as large as the box
    bool operator==(const PictureCell&) const = default;
};

struct ItemText {
    std::string text;
    ItemBox box;
    TextAlignment alignment { TextAlignment::Left };
    TextRows rows { TextRows::Top };
    TextElision elision { TextElision::Cut };
    bool operator==(const ItemText&) const = default;
};

// The list items fill their whole box with the background (window or highlight colour) and show
// the picture's key colour as that background; the clock button copies its cell as it stands.
enum class ItemBackground { None, FilledWithKeyReplaced };

struct OwnerDrawnItem {
    ItemBackground background { ItemBackground::FilledWithKeyReplaced };
    ItemSelection selection { ItemSelection::NotSelected };
    PictureCell cell;
    std::vector<ItemText> texts;
};

// The colour entry of the list pictures that shows the item's background.
constexpr int PictureKeyEntry = 13;

// The row of a top-down image where a cell whose origin is `sourceY` rows above the bitmap's
// bottom begins.
int CellTopRow(int bitmapHeight, int sourceY, int cellHeight);

// A file list line: name, size text, and the rest (date, time, attributes) with its blanks.
struct ListLineParts {
    std::string name;
    std::string size;
    std::string rest;
    bool operator==(const ListLineParts&) const = default;
};
ListLineParts SplitListLine(std::string_view line);

// How many pixels wide a text is drawn in the item's font.
using TextWidth = std::function<int(std::string_view)>;

// The columns as laid out for a list some 400 pixels wide; given the font's widths, a list too
// narrow for them moves the rest's column left until the widest date, time and attributes end
// inside the item, and no size loses its first digits.
OwnerDrawnItem FileListItem(std::string_view line, ItemSelection selection, ItemSize size, const TextWidth& width = {});

// A line that begins with a host name, which may hold blanks: the name is all before the size
// that precedes the date (no name holds the date's '/').
ListLineParts SplitLongNameLine(std::string_view line);
// The widest name and size of the lines listed, in pixels.
struct WideColumns {
    int name { 0 };
    int size { 0 };
};
// A line of a list that shows host names: the name column as wide as the widest name, as far as
// the size and the rest leave room, a longer name losing its middle; the rest as FileListItem
// places it.
OwnerDrawnItem LongNameListItem(
    std::string_view line, ItemSelection selection, ItemSize size, WideColumns widest, const TextWidth& width);

// The drive's picture comes from the first letter of its text (A:, C:, ...).
OwnerDrawnItem DriveListItem(std::string_view text, ItemSelection selection, ItemSize size);

// Where a directory item stands against the current directory's item.
enum class DirectoryPlace { Above, Current, Below };
DirectoryPlace PlaceOf(int itemIndex, int currentIndex);
OwnerDrawnItem DirectoryListItem(
    std::string_view text, int level, DirectoryPlace place, ItemSelection selection, ItemSize size);

enum class ButtonPress { Released, Pressed };
OwnerDrawnItem ClockButtonItem(int16_t stampPM, ButtonPress press, ItemSize size);
// The flag after a click on the clock button: 0 AM, 1 PM; anything but 0 counts as PM.
int16_t ToggledAmPm(int16_t stampPM);

}
