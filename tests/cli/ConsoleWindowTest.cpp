/*
 * Checks that a ConsoleWindow selection stays with the lines picked when others are inserted, and
 * goes when the list is cleared.
 */
#include "shell/ConsoleWindow.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(ConsoleWindow, SelectionFollowsItsLinesAndClearsWithTheList)
{
    ConsoleWindow window;
    for (int i = 0; i < 4; ++i)
        window.InsertLine(i, "line " + std::to_string(i));
    // Unsorted, with a duplicate and two positions outside 0 to 3: only 1 and 3 count.
    window.SetSelection({ 3, 1, 1, 9, -1 });
    EXPECT_EQ(window.SelectedPositions(), (std::vector<int> { 1, 3 }));
    window.InsertLine(2, "new");
    EXPECT_EQ(window.SelectedPositions(), (std::vector<int> { 1, 4 }));
    EXPECT_EQ(window.Lines()[4], "line 3");
    window.ClearList();
    EXPECT_EQ(window.LineCount(), 0);
    EXPECT_TRUE(window.SelectedPositions().empty());
}

}
}
