#pragma once
// Menu 1000 of the frame as data: each popup with its items, in order. The frame builds its menu
// bar from it; an item with id 0 is a separator.
#include <span>
#include <string_view>

namespace zarvo {

namespace cmd {
constexpr int Load = 1001;
constexpr int Save = 1002;
constexpr int SaveAs = 1003;
constexpr int Revert = 1004;
constexpr int Exit = 24310;
constexpr int SortByName = 1021;
constexpr int SortByType = 1022;
constexpr int SortBySize = 1023;
constexpr int SortByDate = 1024;
constexpr int ViewAllFiles = 1025;
constexpr int LongFileNames = 1026;
constexpr int BackUpEntries = 1031;
constexpr int RestoreEntries = 1032;
constexpr int UndoLastChange = 1030;
constexpr int Move = 1033;
constexpr int Copy = 1034;
constexpr int Delete = 1035;
constexpr int Rename = 1036;
constexpr int Properties = 1037;
constexpr int ShiftDates = 1051;
constexpr int DatesFromPictures = 1052;
constexpr int DatesFromNames = 1053;
constexpr int HelpIndex = 1041;
constexpr int HelpSearch = 1042;
constexpr int About = 1045;
}

struct MenuItem {
    int id; // 0: a separator
    std::string_view text;
    // The standard key that chooses the item from anywhere in the frame, in Qt's portable form;
    // shown beside the text, which keeps its own words.
    std::string_view shortcut {};
};

struct MenuPopup {
    std::string_view text;
    std::span<const MenuItem> items;
};

std::span<const MenuPopup> FrameMenuResource();

}
