// The list operations of the list box and the combo box, by index, and what assistive
// technology reads of the directory and drive lists.
#include "WindowTestSupport.h"
#include "window/TDrawDirLB.h"
#include "window/TDrawDrvCB.h"
#include "window/TVxListBox.h"
#include <QAccessible>
#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Checks the index-based list operations of the list box and the drive combo box, then what
// assistive technology reads from them. Each test builds its own parentless widget, fills it and
// compares return values: an add or insert returns the new item's index, a delete returns the
// count left, and -1 means refused or nothing selected. Later expectations build on the items left
// by earlier calls, so the order of calls within a test matters.
std::vector<std::string> Texts(const TVxListBox& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.push_back(list.GetString(i));
    return texts;
}

TEST(ListBoxOperationsTest, SortedAddsFindTheirPlaceInsertsKeepTheirIndex)
{
    TVxListBox list(nullptr, 133, ListOrder::Sorted);
    EXPECT_EQ(list.Id(), 133);
    EXPECT_EQ(list.AddString("tests"), 0);
    EXPECT_EQ(list.AddString("Build"), 0);
    EXPECT_EQ(list.AddString("window"), 2);
    // Case is ignored when sorting: "build" equals "Build" at 0, so it lands at 1 and pushes
    // "tests" and "window" to 2 and 3.
    EXPECT_EQ(list.AddString("build"), 1); // after its equal: added last among equals
    EXPECT_EQ(list.InsertString("c:\\", 0), 0); // an insert is not sorted
    // Index -1 appends: five items stand at 0 to 4, so "zz" gets 5. That makes six, and the insert
    // at 7 below lies past the end and adds nothing.
    EXPECT_EQ(list.InsertString("zz", -1), 5);
    EXPECT_EQ(list.InsertString("past", 7), -1);
    EXPECT_EQ(Texts(list), (std::vector<std::string> { "c:\\", "Build", "build", "tests", "window", "zz" }));
    EXPECT_EQ(list.DeleteString(5), 5);
    // The same index fails now, because the delete before it left five items, 0 to 4.
    EXPECT_EQ(list.DeleteString(5), -1);
    EXPECT_EQ(list.GetString(9), "");
    list.ClearList();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ListBoxOperationsTest, AsAddedKeepsTheOrderOfTheAdds)
{
    TVxListBox list(nullptr, 1, ListOrder::AsAdded);
    for (const char* text : { "b", "a", "c" })
        list.AddString(text);
    EXPECT_EQ(Texts(list), (std::vector<std::string> { "b", "a", "c" }));
}

TEST(ListBoxOperationsTest, SelectionOfASingleSelectionList)
{
    TVxListBox list(nullptr, 133, ListOrder::AsAdded);
    for (const char* text : { "a", "b", "c" })
        list.AddString(text);
    EXPECT_EQ(list.GetSelIndex(), -1);
    EXPECT_EQ(list.SetSelIndex(2), 2);
    EXPECT_EQ(list.GetSelIndex(), 2);
    EXPECT_EQ(list.SetSelIndex(1), 1);
    // Selecting 1 must have dropped the earlier selection of 2, not joined it.
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.SetSelIndex(3), -1); // past the end: nothing selected
    EXPECT_EQ(list.GetSelIndex(), -1);
    EXPECT_EQ(list.SetSelIndex(0), 0);
    EXPECT_EQ(list.SetSelIndex(-1), -1);
    EXPECT_EQ(list.GetSelIndex(), -1);
}

TEST(ComboBoxOperationsTest, TheSameOperationsOnADropDownList)
{
    const SystemColours colours = ReadSystemColours(QPalette());
    TDrawDrvCB drives(nullptr, 135, test::BuiltModule(), colours);
    EXPECT_EQ(drives.Id(), 135);
    for (const char* drive : { "d:", "a:", "c:" })
        drives.AddString(drive);
    // The adds were sorted to a:, c:, d:, so this insert gives a:, z:, c:, d: and index 4 is the
    // first one past the end.
    EXPECT_EQ(drives.InsertString("z:", 1), 1);
    EXPECT_EQ(drives.GetString(0), "a:");
    EXPECT_EQ(drives.GetString(1), "z:");
    EXPECT_EQ(drives.GetString(4), "");
    EXPECT_EQ(drives.DeleteString(1), 3);
    EXPECT_EQ(drives.DeleteString(3), -1);
    EXPECT_EQ(drives.SetSelIndex(2), 2);
    EXPECT_EQ(drives.GetSelIndex(), 2);
    // A refused index also clears the selection made at 2, as in the list box.
    EXPECT_EQ(drives.SetSelIndex(5), -1);
    EXPECT_EQ(drives.GetSelIndex(), -1);
    drives.ClearList();
    EXPECT_EQ(drives.GetCount(), 0);
    EXPECT_EQ(drives.SetSelString("a", -1), -1);
}

TEST(ListAccessibilityTest, TheDirectoryListsItemsAndTheChosenDriveAreRead)
{
    const SystemColours colours = ReadSystemColours(QPalette());
    TDrawDirLB directories(nullptr, 133, test::BuiltModule(), colours);
    // Appending with -1 keeps the directories in path order.
    for (const char* text : { "c:\\", "work", "zarvo" })
        directories.InsertString(text, -1);
    directories.show();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&directories);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> read;
    // Children of other roles, or null ones, are passed over so that only the items' names are
    // compared.
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* child = list->child(i); child && child->role() == QAccessible::ListItem)
            read.push_back(child->text(QAccessible::Name).toStdString());
    EXPECT_EQ(read, (std::vector<std::string> { "c:\\", "work", "zarvo" }));

    TDrawDrvCB drives(nullptr, 135, test::BuiltModule(), colours);
    drives.AddString("a:");
    drives.AddString("c:");
    drives.SetSelIndex(1);
    drives.show();
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(&drives);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    // The value read is the selected item's text: index 1 of a:, c:.
    EXPECT_EQ(combo->text(QAccessible::Value), "c:");
}

}
}
