#include "OwnerDrawnItem.h"
#include <algorithm>

namespace zarvo {

namespace {

// The columns' left edges as laid out, and the room between the size and the rest.
constexpr int NameColumnLeft = 17;
constexpr int SizeColumnLeft = 106;
constexpr int RestColumnLeft = 196;
constexpr int ColumnGap = 4;
// Just before the rest's column at 196: room for a size of 13 digits and separators.
constexpr int SizeColumnLeastRight = RestColumnLeft - ColumnGap;
// The widest rests a line can have: every attribute, either half of the day.
constexpr std::string_view WidestRests[] = { "00/00/00    00:00:00 am    rhsa", "00/00/00    00:00:00 pm    rhsa" };

// The longest parts the columns are laid out for; longer ones are clipped by their boxes.
constexpr size_t NameLength = 13;
constexpr size_t SizeLength = 15;
constexpr size_t RestLength = 31;

size_t SkipBlanks(std::string_view text, size_t from)
{
    while (from < text.size() && text[from] == ' ')
        ++from;
    return from;
}

size_t WordEnd(std::string_view text, size_t from)
{
    while (from < text.size() && text[from] != ' ')
        ++from;
    return from;
}

std::string Limited(std::string_view text, size_t length)
{
    return std::string(text.substr(0, length));
}

int DriveCellX(std::string_view text)
{
    const char letter = text.empty() ? '\0' : text.front();
    switch (letter & ~0x20) { // the letter in upper case
    case 'A':
    case 'B':
        return 48;
    case 'C':
        return 66;
    case 'D':
        return 84;
    case 'E':
        return 102;
    default:
        return 120;
    }
}

int DirectoryCellX(DirectoryPlace place)
{
    switch (place) {
    case DirectoryPlace::Above:
        return 0;
    case DirectoryPlace::Current:
        return 16;
    case DirectoryPlace::Below:
        break;
    }
    return 32;
}

}

int CellTopRow(int bitmapHeight, int sourceY, int cellHeight)
{
    return bitmapHeight - sourceY - cellHeight;
}

ListLineParts SplitListLine(std::string_view line)
{
    const size_t nameStart = SkipBlanks(line, 0);
    const size_t nameEnd = WordEnd(line, nameStart);
    const size_t sizeStart = SkipBlanks(line, nameEnd);
    const size_t sizeEnd = WordEnd(line, sizeStart);
    const size_t restStart = SkipBlanks(line, sizeEnd);
    return { Limited(line.substr(nameStart, nameEnd - nameStart), NameLength),
        Limited(line.substr(sizeStart, sizeEnd - sizeStart), SizeLength), Limited(line.substr(restStart), RestLength) };
}

OwnerDrawnItem FileListItem(std::string_view line, ItemSelection selection, ItemSize size, const TextWidth& width)
{
    const bool selected = selection == ItemSelection::Selected;
    ListLineParts parts = SplitListLine(line);
    const int r = size.width;
    const int b = size.height;
    int restWidth = 0;
    int sizeWidth = 0;
    if (width) {
        for (std::string_view widest : WidestRests)
            restWidth = std::max(restWidth, width(widest));
        restWidth = std::max(restWidth, width(parts.rest));
        sizeWidth = width(parts.size);
    }
    const int restLeft = std::max(NameColumnLeft, std::min(RestColumnLeft, r - 2 - restWidth));
    // Where the rest stands as laid out, the size ends 200 from the right, where the rest begins
    // in a list some 400 wide, or just before the rest in a narrower list; where the rest had to
    // move left, just before it. A size wider than its column reaches left into the name's
    // rather than lose its first digits.
    const int sizeRight = restLeft == RestColumnLeft ? std::max(r - 200, SizeColumnLeastRight) : restLeft - ColumnGap;
    const int sizeLeft = std::max(NameColumnLeft, std::min(SizeColumnLeft, sizeRight - sizeWidth));
    OwnerDrawnItem item;
    item.selection = selection;
    item.cell = { "Page", selected ? 12 : 0, 0, { 2, 2, 14, 14 } };
    item.texts = {
        { std::move(parts.name), { NameColumnLeft, 1, r - 2, b }, TextAlignment::Left },
        { std::move(parts.size), { sizeLeft, 1, sizeRight, b }, TextAlignment::Right },
        { std::move(parts.rest), { restLeft, 1, r - 2, b }, TextAlignment::Left },
    };
    return item;
}

ListLineParts SplitLongNameLine(std::string_view line)
{
    const size_t slash = line.find('/');
    if (slash == std::string_view::npos || slash < 2)
        return SplitListLine(line);
    const size_t restStart = slash - 2;
    size_t sizeEnd = restStart;
    while (sizeEnd > 0 && line[sizeEnd - 1] == ' ')
        --sizeEnd;
    size_t sizeStart = sizeEnd;
    while (sizeStart > 0 && line[sizeStart - 1] != ' ')
        --sizeStart;
    const size_t nameEnd = sizeStart > 0 ? sizeStart - 1 : 0;
    return { std::string(line.substr(0, nameEnd)), std::string(line.substr(sizeStart, sizeEnd - sizeStart)),
        Limited(line.substr(restStart), RestLength) };
}

OwnerDrawnItem LongNameListItem(
    std::string_view line, ItemSelection selection, ItemSize size, WideColumns widest, const TextWidth& width)
{
    ListLineParts parts = SplitLongNameLine(line);
    const int r = size.width;
    const int b = size.height;
    int restWidth = width(parts.rest);
    for (std::string_view widestRest : WidestRests)
        restWidth = std::max(restWidth, width(widestRest));
    const int sizeWidth = std::max(widest.size, width(parts.size));
    // After the widest name and size, never left of where the rest stands as laid out, and
    // ending inside the item.
    const int wanted = NameColumnLeft + widest.name + ColumnGap + sizeWidth + ColumnGap;
    const int restLeft = std::max(NameColumnLeft, std::min(std::max(RestColumnLeft, wanted), r - 2 - restWidth));
    const int sizeRight = restLeft - ColumnGap;
    const int sizeLeft = std::max(NameColumnLeft, sizeRight - sizeWidth);
    const int nameRight = std::max(NameColumnLeft, sizeLeft - ColumnGap);
    OwnerDrawnItem item;
    item.selection = selection;
    item.cell = { "Page", selection == ItemSelection::Selected ? 12 : 0, 0, { 2, 2, 14, 14 } };
    item.texts = {
        { std::move(parts.name), { NameColumnLeft, 1, nameRight, b }, TextAlignment::Left, TextRows::Top,
            TextElision::Middle },
        { std::move(parts.size), { sizeLeft, 1, sizeRight, b }, TextAlignment::Right },
        { std::move(parts.rest), { restLeft, 1, r - 2, b }, TextAlignment::Left },
    };
    return item;
}

OwnerDrawnItem DriveListItem(std::string_view text, ItemSelection selection, ItemSize size)
{
    OwnerDrawnItem item;
    item.selection = selection;
    item.cell = { "CommDlg", DriveCellX(text), 0, { 4, 1, 22, size.height } };
    // A drive's field is taller than its line: the letter stands in its middle.
    item.texts
        = { { std::string(text), { 26, 1, size.width - 2, size.height }, TextAlignment::Left, TextRows::Centred } };
    return item;
}

DirectoryPlace PlaceOf(int itemIndex, int currentIndex)
{
    if (itemIndex < currentIndex)
        return DirectoryPlace::Above;
    return itemIndex == currentIndex ? DirectoryPlace::Current : DirectoryPlace::Below;
}

OwnerDrawnItem DirectoryListItem(
    std::string_view text, int level, DirectoryPlace place, ItemSelection selection, ItemSize size)
{
    const int x = 4 * level;
    OwnerDrawnItem item;
    item.selection = selection;
    item.cell = { "CommDlg", DirectoryCellX(place), 0, { x + 4, 1, x + 20, size.height } };
    item.texts = { { std::string(text), { x + 24, 1, size.width - 2, size.height }, TextAlignment::Left } };
    return item;
}

OwnerDrawnItem ClockButtonItem(int16_t stampPM, ButtonPress press, ItemSize size)
{
    OwnerDrawnItem item;
    item.background = ItemBackground::None;
    item.cell = { "GMTime", stampPM != 0 ? 24 : 0, press == ButtonPress::Pressed ? 20 : 0,
        { 0, 0, size.width, size.height } };
    return item;
}

int16_t ToggledAmPm(int16_t stampPM)
{
    return stampPM != 0 ? 0 : 1;
}

}
