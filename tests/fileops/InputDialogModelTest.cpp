/*
 * Checks what the input dialog shows and accepts for each file command, without opening a dialog.
 * A model built from the caption, directory, names, starting text, length and mode is asked for
 * its labels, field and limits, and Accept then gives the text that OK would return.
 */
#include "fileops/InputDialogModel.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(InputDialogModel, LabelsFieldAndLimitByMode)
{
    const struct {
        const char* name;
        FileOpMode mode;
        int maxLength;
        const char* first;
        const char* second;
        InputField field;
        // One less than maxLength: 66 lets 65 characters in, 13 lets 12 in.
        int limit;
    } cases[] = {
        { "copy", ModeCopy, DestinationMaxLength, "Selected:", "Destination:", InputField::Edit, 65 },
        { "move", ModeMove, DestinationMaxLength, "Selected:", "Destination:", InputField::Edit, 65 },
        { "delete", ModeDelete, DestinationMaxLength, "Selected:", " ", InputField::DeleteQuestion, 65 },
        { "rename", ModeRename, NewNameMaxLength, "Old Name:", "New Name:", InputField::Edit, 12 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputDialogModel model({ "Caption", "c:\\temp", "a.txt b.txt", "start", c.maxLength, c.mode });
        EXPECT_EQ(model.DirectoryLine(), "Current Directory:  c:\\temp");
        EXPECT_EQ(model.FirstLabel(), c.first);
        EXPECT_EQ(model.SecondLabel(), c.second);
        EXPECT_EQ(model.ShownField(), c.field);
        EXPECT_EQ(model.FieldLimit(), c.limit);
        EXPECT_EQ(model.OldText(), "a.txt b.txt");
        EXPECT_EQ(model.InitialText(), "start");
    }
    EXPECT_EQ(DestinationMaxLength, 66);
    EXPECT_EQ(NewNameMaxLength, 13);
}

TEST(InputDialogModel, OkTakesAtMostTheLimit)
{
    InputDialogModel rename({ "Rename", "c:\\", "a.txt", "", NewNameMaxLength, ModeRename });
    EXPECT_EQ(rename.Accept("abcdefgh.txt"), "abcdefgh.txt");
    // Thirteen characters typed, so the last one is dropped.
    EXPECT_EQ(rename.Accept("abcdefgh.txt1"), "abcdefgh.txt");
    InputDialogModel copy({ "Copy", "c:\\", "a.txt", "", DestinationMaxLength, ModeCopy });
    EXPECT_EQ(copy.Accept(std::string(70, 'x')), std::string(65, 'x'));
}

// A destination resolved beyond the limit and shown again for a Retry comes back whole on OK,
// not cut into a shorter path that may name another directory.
TEST(InputDialogModel, ALongerTextTheDialogOpenedWithComesBackWhole)
{
    // 3 + 70 + 7 = 80 characters, past the limit of 65.
    const std::string resolved = "c:\\" + std::string(70, 'd') + "\\backup";
    InputDialogModel retry({ "Copy", "c:\\", "a.txt", resolved, DestinationMaxLength, ModeCopy });
    EXPECT_EQ(retry.FieldLimit(), 65);
    // The capacity is the larger of the limit and the starting text's length: 80 here, but 65
    // below, where "short" has only 5 characters.
    EXPECT_EQ(retry.FieldCapacity(), static_cast<int>(resolved.size()));
    EXPECT_EQ(retry.Accept(resolved), resolved);
    // The longer opening text raises the cut to 80 and does not remove it: the 81st character is
    // lost.
    EXPECT_EQ(retry.Accept(resolved + "x"), resolved);
    InputDialogModel fresh({ "Copy", "c:\\", "a.txt", "short", DestinationMaxLength, ModeCopy });
    EXPECT_EQ(fresh.FieldCapacity(), 65);
}

}
}
