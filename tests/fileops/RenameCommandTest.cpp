/*
 * Drives RenameCommand over real files in a temporary directory, with a fake window whose dialog
 * and message-box answers are queued beforehand. The tests create the files, list and select
 * entries, queue the answers and run the command. They then compare the outcome with what the fake
 * recorded (requests, messages, refreshes) and with the names on disk. The table tests build a
 * fresh window for each case, so that answers and messages do not carry over. The order matters:
 * the list is filled after the files exist, and the answers must be queued before the command
 * asks.
 */
#include "tests/support/FakeMainWindow.h"
#include "fileops/RenameCommand.h"
#include "tests/support/HostFileText.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>

namespace zarvo::test {
namespace {

// Members are constructed in the order written and destroyed in reverse, so the directory exists
// before the window and outlives it.
class RenameCommandTest : public testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;

    // Returns the real names in the directory, subdirectories included but not their contents.
    // Comparing the whole list also catches a stray or missing entry, not just the expected one.
    std::vector<std::string> HostNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order. The sort is bytewise, so upper-case names come
        // before lower-case ones, and expected lists must be written in that order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(RenameCommandTest, EachSelectedEntryIsAskedForInTurnAndTheNameIsLowerCased)
{
    dir.MakeFile("a.txt", 1);
    dir.MakeFile("b.txt", 2);
    window.ListAndSelect({ "a.txt", "b.txt" });
    window.input.answers = { "NEW.TXT", "Other.Doc" };

    EXPECT_EQ(RenameCommand(window.context), RenameOutcome::Done);

    // Fatal on a wrong count, because the loop below indexes entries 0 and 1.
    ASSERT_EQ(window.input.asked.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const InputRequest& request = window.input.asked[i];
        EXPECT_EQ(request.caption, "Rename");
        EXPECT_EQ(request.prompt, "c:\\work");
        EXPECT_EQ(request.oldText, i == 0 ? "a.txt" : "b.txt");
        // The field starts empty, not with the old name; a text appears in it when a refused name
        // is asked for again.
        EXPECT_EQ(request.newText, "");
        EXPECT_EQ(request.maxLength, 13);
        EXPECT_EQ(request.mode, ModeRename);
    }
    // NEW.TXT and Other.Doc were typed, so this proves the lower-casing on disk and not merely in
    // a message.
    EXPECT_EQ(HostNames(), (std::vector<std::string> { "new.txt", "other.doc" }));
    EXPECT_TRUE(window.Shown().empty());
    // One refresh for the whole command, though two files were renamed.
    EXPECT_EQ(window.refresh.requests, 1);
}

// A name that would move the file, replace another or be reached by no mask is refused with
// 65 + 72 and nothing moves or is overwritten.
TEST_F(RenameCommandTest, RefusedNewNamesMoveNothing)
{
    // All cases try to rename a.txt. The alias case types a name that no host file bears
    // literally, yet it is refused because longfilename.txt is reached by it.
    const struct {
        const char* name;
        const char* typed;
        // Differs from what was typed where case is folded: B.TXT is reported as b.txt.
        const char* shownArgument;
    } cases[] = {
        { "existing file", "b.txt", "b.txt" },
        { "existing file in upper case", "B.TXT", "b.txt" },
        { "existing long name's alias", "LNHQX6~C.TXT", "lnhqx6~c.txt" },
        { "parent directory", "..\\x.txt", "..\\x.txt" },
        { "parent through a slash", "../x.txt", "../x.txt" },
        { "subdirectory", "sub\\x.txt", "sub\\x.txt" },
        { "drive", "c:x.txt", "c:x.txt" },
        { "star", "*.txt", "*.txt" },
        { "question mark", "a?.txt", "a?.txt" },
        { "two dots", "a..txt", "a..txt" },
    };
    // The sizes differ so that an overwrite shows: if a.txt replaced b.txt, the latter would
    // measure 3 bytes instead of 5.
    dir.MakeFile("a.txt", 3);
    dir.MakeFile("b.txt", 5);
    dir.MakeFile("longfilename.txt", 7);
    dir.MakeDirectory("sub");
    // Taken once, since no case may change the directory; a rename that slipped through would also
    // upset the cases after it.
    const auto before = HostNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's window, so each case starts with no recorded messages and only its
        // own answers.
        FakeMainWindow window;
        window.ListAndSelect({ "a.txt" });
        window.input.answers = { c.typed };
        // No moves on to the next entry. With one entry selected, that ends the command with
        // SomeKept.
        window.boxes.answers = { MessageAnswer::No };

        EXPECT_EQ(RenameCommand(window.context), RenameOutcome::SomeKept);

        // For the typed B.TXT this expects exactly one message, 65:b.txt:72:%s, in which the %s is
        // compared literally.
        EXPECT_EQ(window.Shown(), std::vector<std::string> { std::string("65:") + c.shownArgument + ":72:%s" });
        EXPECT_EQ(window.boxes.shown[0].style.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(window.boxes.shown[0].style.icon, MessageIcon::Exclamation);
        EXPECT_EQ(HostNames(), before);
        EXPECT_EQ(std::filesystem::file_size(dir.HostPath("a.txt")), 3u);
        EXPECT_EQ(std::filesystem::file_size(dir.HostPath("b.txt")), 5u);
        // HostNames looks only at the directory itself, so a file that escaped to the parent or
        // into sub has to be looked for separately.
        EXPECT_FALSE(std::filesystem::exists(dir.HostPath("../x.txt")));
        EXPECT_FALSE(std::filesystem::exists(dir.HostPath("sub/x.txt")));
    }
}

TEST_F(RenameCommandTest, EmptyNewNameLeavesTheEntryAloneSilently)
{
    dir.MakeFile("a.txt", 1);
    dir.MakeFile("b.txt", 1);
    window.ListAndSelect({ "a.txt", "b.txt" });
    // The empty answer belongs to a.txt and c.txt to b.txt.
    window.input.answers = { "", "c.txt" };

    // Done and not SomeKept: leaving the field empty does not count as a refusal.
    EXPECT_EQ(RenameCommand(window.context), RenameOutcome::Done);

    EXPECT_EQ(window.input.asked.size(), 2u);
    EXPECT_EQ(HostNames(), (std::vector<std::string> { "a.txt", "c.txt" }));
    EXPECT_TRUE(window.Shown().empty());
}

// The answers at a refusal: Yes asks again with the refused name in the field, No goes on with
// the next entry, Cancel ends the command; the list is refreshed in every case.
TEST_F(RenameCommandTest, AnswersAtARefusal)
{
    // c.txt is taken, so typing it for a.txt is refused in each case. With Yes, a.txt is asked
    // again and becomes d.txt, then b.txt becomes e.txt: three dialogs. With No, a.txt stays and
    // e.txt goes to b.txt: two dialogs. With Cancel there is one dialog and e.txt is never used.
    const struct {
        const char* name;
        MessageAnswer answer;
        std::vector<std::optional<std::string>> typed;
        RenameOutcome outcome;
        std::vector<std::string> newTexts; // the field's text at each dialog
        std::vector<std::string> hostNames;
    } cases[] = {
        { "yes, then a free name", MessageAnswer::Yes, { "c.txt", "d.txt", "e.txt" }, RenameOutcome::Done,
            { "", "c.txt", "" }, { "c.txt", "d.txt", "e.txt" } },
        { "no", MessageAnswer::No, { "c.txt", "e.txt" }, RenameOutcome::SomeKept, { "", "" },
            { "a.txt", "c.txt", "e.txt" } },
        { "cancel", MessageAnswer::Cancel, { "c.txt", "e.txt" }, RenameOutcome::Stopped, { "" },
            { "a.txt", "b.txt", "c.txt" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one directory. Without this, the d.txt and e.txt left by the first case
        // would show up in the next one's names.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove(entry.path());
        dir.MakeFile("a.txt", 1);
        dir.MakeFile("b.txt", 1);
        dir.MakeFile("c.txt", 1);
        FakeMainWindow window;
        window.ListAndSelect({ "a.txt", "b.txt" });
        window.input.answers.assign(c.typed.begin(), c.typed.end());
        window.boxes.answers = { c.answer };

        EXPECT_EQ(RenameCommand(window.context), c.outcome);

        // The number of texts is also the number of dialogs, so comparing the lists checks both.
        std::vector<std::string> newTexts;
        for (const auto& request : window.input.asked)
            newTexts.push_back(request.newText);
        EXPECT_EQ(newTexts, c.newTexts);
        EXPECT_EQ(HostNames(), c.hostNames);
        EXPECT_EQ(window.refresh.requests, 1);
    }
}

TEST_F(RenameCommandTest, CancelInTheFirstDialogAsksForNoOtherEntryAndStillRefreshes)
{
    dir.MakeFile("a.txt", 1);
    dir.MakeFile("b.txt", 1);
    window.ListAndSelect({ "a.txt", "b.txt" });
    // No value stands for cancelling the dialog and ends the command, unlike an empty string,
    // which skips just the one entry.
    window.input.answers = { std::nullopt };

    EXPECT_EQ(RenameCommand(window.context), RenameOutcome::Stopped);

    EXPECT_EQ(window.input.asked.size(), 1u);
    EXPECT_EQ(window.refresh.requests, 1);
    EXPECT_EQ(HostNames(), (std::vector<std::string> { "a.txt", "b.txt" }));
}

TEST_F(RenameCommandTest, NothingSelectedAsksNothingAndDoesNotRefresh)
{
    dir.MakeFile("a.txt", 1);
    window.ListAndSelect({ "a.txt" });
    // The list stays filled; only the selection is emptied.
    window.list.selected.clear();

    EXPECT_EQ(RenameCommand(window.context), RenameOutcome::NothingSelected);

    EXPECT_TRUE(window.input.asked.empty());
    EXPECT_EQ(window.refresh.requests, 0);
}

// A new name is taken whole or refused (65 + 72, the file keeps its name): the window's field
// holds 12 characters and gives its name lower-cased; the command line's is the host name as typed.
TEST_F(RenameCommandTest, ANewNameIsTakenWholeOrRefused)
{
    // In the case past twelve, the first twelve characters, abcdefgh.txt, would be a good free
    // name, so cutting the input would succeed and be noticed. In the cut UTF-8 case the last byte
    // opens a sequence that nothing completes.
    const struct {
        const char* name;
        NewNameForm form;
        std::string typed;
        const char* hostName; // nullptr: refused
    } cases[] = {
        { "field, twelve characters", NewNameForm::Field, "ABCDEFGH.TXT", "abcdefgh.txt" },
        { "field, past twelve", NewNameForm::Field, "abcdefgh.txtXYZ", nullptr },
        { "host name, long", NewNameForm::HostName, "report-2024-final.txt", "report-2024-final.txt" },
        { "host name, blanks and case", NewNameForm::HostName, "Longer File Name.txt", "Longer File Name.txt" },
        { "host name, newline", NewNameForm::HostName, "two\nlines.txt", nullptr },
        { "host name, tab", NewNameForm::HostName, "tab\there.txt", nullptr },
        { "host name, not UTF-8", NewNameForm::HostName, "caf\xe9.txt", nullptr },
        { "host name, cut UTF-8", NewNameForm::HostName, "caf\xc3", nullptr },
        { "host name, slash", NewNameForm::HostName, "sub/x.txt", nullptr },
        { "field, newline", NewNameForm::Field, "a\nb.txt", nullptr },
    };
    // With sub present, sub/x.txt could really be reached by a rename, so the refusal must come
    // from judging the name.
    dir.MakeDirectory("sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew each time, because a successful case renames it and the end of the loop
        // removes it.
        dir.MakeFile("a.txt", 1);
        FakeMainWindow window;
        window.ListAndSelect({ "a.txt" });
        window.input.answers = { c.typed };
        window.boxes.answers = { MessageAnswer::No };

        EXPECT_EQ(RenameCommand(window.context, c.form), c.hostName ? RenameOutcome::Done : RenameOutcome::SomeKept);

        const std::string kept = c.hostName ? c.hostName : "a.txt";
        // The fixed order works because each expected name sorts before sub.
        EXPECT_EQ(HostNames(), (std::vector<std::string> { kept, "sub" }));
        if (!c.hostName) {
            // The name is reported as typed: abcdefgh.txtXYZ keeps its capitals here, while a
            // refused name that fits the field is reported in lower case.
            EXPECT_EQ(window.Shown(), std::vector<std::string> { "65:" + c.typed + ":72:%s" });
        }
        EXPECT_TRUE(std::filesystem::is_empty(dir.HostPath("sub")));
        std::filesystem::remove(dir.HostPath(kept));
    }
}

// A refused long name comes back whole in the field for another try, never cut to fit.
TEST_F(RenameCommandTest, ARefusedLongNameIsShownAgainWhole)
{
    dir.MakeFile("a.txt", 1);
    window.ListAndSelect({ "a.txt" });
    window.input.answers = { "abcdefgh.txtXYZ", "short.txt" };
    window.boxes.answers = { MessageAnswer::Yes };

    EXPECT_EQ(RenameCommand(window.context), RenameOutcome::Done);

    ASSERT_EQ(window.input.asked.size(), 2u);
    // All 15 characters come back, capitals included, although the field takes 12.
    EXPECT_EQ(window.input.asked[1].newText, "abcdefgh.txtXYZ");
    EXPECT_EQ(HostNames(), std::vector<std::string> { "short.txt" });
}

// Each selected twin is reached by the host name it had when the command began, although
// renaming the first hands the second's alias out afresh.
TEST_F(RenameCommandTest, TwinsAreRenamedByTheNamesChosenAtTheStart)
{
    // These differ only in case, so they are two files on the host. Their sizes tell them apart
    // after the renames.
    dir.MakeFile("ChangeLog", 1);
    dir.MakeFile("changelog", 2);
    window.ListAndSelect({ "cqqrem~x", "cqqrem~y" });
    window.input.answers = { "first.txt", "second.txt" };

    EXPECT_EQ(RenameCommand(window.context), RenameOutcome::Done);

    EXPECT_EQ(HostNames(), (std::vector<std::string> { "first.txt", "second.txt" }));
    // Two bytes means that second.txt was changelog, so the second answer reached the right twin.
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("second.txt")), 2u);
    EXPECT_TRUE(window.Shown().empty());
}

}
}
