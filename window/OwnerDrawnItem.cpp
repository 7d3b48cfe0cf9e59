#include "OwnerDrawnItem.h"
#include <algorithm>

namespace zarvo {

namespace {

// Just before the rest's column at 196: room for a size of 13 digits and separators.
constexpr int SizeColumnLeastRight = 192;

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

OwnerDrawnItem FileListItem(std::string_view line, ItemSelection selection, ItemSize size)
{
    const bool selected = selection == ItemSelection::Selected;
    ListLineParts parts = SplitListLine(line);
    const int r = size.width;
    const int b = size.height;
    OwnerDrawnItem item;
    item.selection = selection;
    item.cell = { "Page", selected ? 12 : 0, 0, { 2, 2, 14, 14 } };
    item.texts = {
        { std::move(parts.name), { 17, 1, r - 2, b }, TextAlignment::Left },
        // The size ends 200 from the right, where the rest begins in a list some 400 wide; in a
        // narrower list it still reaches the rest's column, so that no size is cut to its last digits.
        { std::move(parts.size), { 106, 1, std::max(r - 200, SizeColumnLeastRight), b }, TextAlignment::Right },
        { std::move(parts.rest), { 196, 1, r - 2, b }, TextAlignment::Left },
    };
    return item;
}

OwnerDrawnItem DriveListItem(std::string_view text, ItemSelection selection, ItemSize size)
{
    OwnerDrawnItem item;
    item.selection = selection;
    item.cell = { "CommDlg", DriveCellX(text), 0, { 4, 1, 22, size.height } };
    item.texts = { { std::string(text), { 26, 1, size.width - 2, size.height }, TextAlignment::Left } };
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
