/*
 * Holds the frame's menus as constant tables: one array of items for each popup, and one array
 * that ties them to the popup titles. Callers get views into these arrays, not copies.
 */
#include "MenuResource.h"

namespace zarvo {

namespace {

// Alt+F4 is merely part of Exit's text; its shortcut field holds Ctrl+Q. Items given two values
// leave the shortcut empty.
constexpr MenuItem FileItems[] = {
    { cmd::Load, "&Load...", "Ctrl+O" },
    { cmd::Save, "&Save", "Ctrl+S" },
    { cmd::SaveAs, "Save &As..." },
    { 0, {} },
    { cmd::Revert, "&Revert" },
    { 0, {} },
    { cmd::Exit, "E&xit     Alt+F4", "Ctrl+Q" },
};
constexpr MenuItem ViewItems[] = {
    { cmd::SortByName, "Sort by &Name" },
    { cmd::SortByType, "Sort by &Type" },
    { cmd::SortBySize, "Sort by &Size" },
    { cmd::SortByDate, "Sort by &Date" },
    { 0, {} },
    { cmd::ViewAllFiles, "View All Files" },
    { cmd::LongFileNames, "&Long File Names" },
};
constexpr MenuItem EntriesItems[] = {
    { cmd::BackUpEntries, "&BackUp Entries" },
    { cmd::RestoreEntries, "&Restore Entries" },
    { cmd::UndoLastChange, "&Undo Last Change" },
    { 0, {} },
    { cmd::Copy, "&Copy..." },
    { cmd::Move, "&Move..." },
    { cmd::Delete, "&Delete..." },
    { cmd::Rename, "&Rename..." },
    { 0, {} },
    { cmd::Properties, "Properties..." },
    { 0, {} },
    { cmd::ShiftDates, "&Shift Dates..." },
    { cmd::DatesFromPictures, "Dates from &Pictures" },
    { cmd::DatesFromNames, "Dates from &Names..." },
};
constexpr MenuItem HelpItems[] = {
    { cmd::HelpIndex, "&Index...", "F1" },
    { cmd::HelpSearch, "&Search for Help..." },
    { 0, {} },
    { cmd::About, "&About..." },
};
// Each span takes its length from its array, so an item added above needs no count changed here.
constexpr MenuPopup Popups[] = {
    { "&File", FileItems },
    { "&View", ViewItems },
    { "&Entries", EntriesItems },
    { "&Help", HelpItems },
};

}

// The span stays valid for the whole run, since Popups has static storage.
std::span<const MenuPopup> FrameMenuResource()
{
    return Popups;
}

}
