/*
 * Runs the properties command on real files in a temporary directory, with a scripted dialog in
 * place of the user. ListAndSelect copies each file's attributes into the entry table, the box
 * states are built from those entries, and the scripted clicks change only the model. The
 * attributes are then read back from the files to see what OK wrote or Cancel left alone. The box
 * model and the attribute arithmetic are also tested alone, with no files.
 */
#include "tests/support/FakeMainWindow.h"
#include "fileops/FileAttributes.h"
#include "fileops/PropertiesCommand.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>

namespace zarvo::test {
namespace {

using enum BoxState;

class PropertiesTest : public testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;
    FakePropertiesDialog dialog;
};

TEST_F(PropertiesTest, OneFileShowsItsBoxesAndOkWritesTheSameWordBack)
{
    dir.MakeFile("report.txt", 12345, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly | AttrArchive);
    window.ListAndSelect({ "report.txt" });

    // The size arrives already formatted from the caller; the dialog text only adds the unit to
    // it.
    EXPECT_EQ(PropertiesCommand(window.context, dialog, "12,345"), PropertiesOutcome::Written);

    EXPECT_EQ(dialog.selectedText, "report.txt");
    EXPECT_EQ(dialog.dirText, "c:\\work");
    EXPECT_EQ(dialog.sizeText, "12,345 Bytes");
    // In the order read-only, hidden, system, archive.
    EXPECT_EQ(dialog.shownStates, (std::vector<BoxState> { Checked, Clear, Clear, Checked }));
    // Read-only 0x01 and archive 0x20, as before: OK without a click still writes, and so still
    // asks for a refresh.
    EXPECT_EQ(Attributes("report.txt"), 0x21);
    EXPECT_EQ(window.refresh.requests, 1);
    EXPECT_TRUE(window.Shown().empty());
}

// Three files, one hidden: the Hidden box is mixed, and what OK writes depends on the clicks.
TEST_F(PropertiesTest, MixedHiddenBoxAfterNoneOneAndTwoClicks)
{
    // A box left mixed counts as set when OK writes, so even an untouched dialog hides all three
    // files.
    const struct {
        const char* name;
        int clicks;
        BoxState final;
        int attributes; // of every file afterwards
    } cases[] = {
        { "untouched: all hidden", 0, Mixed, AttrHidden | AttrArchive },
        { "one click: hidden removed from all", 1, Clear, AttrArchive },
        { "two clicks: all hidden", 2, Checked, AttrHidden | AttrArchive },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.MakeFile("a.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrArchive);
        dir.MakeFile("b.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrArchive | AttrHidden);
        dir.MakeFile("c.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrArchive);
        // Hides the fixture's window, so that messages, selection and refresh counts start empty
        // in each case.
        FakeMainWindow window;
        window.ListAndSelect({ "a.txt", "b.txt", "c.txt" });
        FakePropertiesDialog dialog;
        // The first click takes Mixed to Clear, the second takes Clear to Checked; no click leads
        // back to Mixed.
        dialog.clicks.assign(static_cast<size_t>(c.clicks), AttributeBox::Hidden);

        EXPECT_EQ(PropertiesCommand(window.context, dialog, "3"), PropertiesOutcome::Written);

        EXPECT_EQ(dialog.selectedText, "3 Files");
        // One file of three is hidden, which gives Mixed; all three have archive, which gives
        // Checked.
        EXPECT_EQ(dialog.shownStates, (std::vector<BoxState> { Clear, Mixed, Clear, Checked }));
        for (const char* name : { "a.txt", "b.txt", "c.txt" })
            EXPECT_EQ(Attributes(name), c.attributes) << name;
    }
}

TEST(PropertiesModel, BoxesMoveClearToCheckedAndMixedOrCheckedToClear)
{
    EntryTable table;
    // The two entries hold 0x23 and 0x05, so read-only is the only bit they share.
    table.Add({ .Attrib = AttrReadOnly | AttrHidden | AttrArchive });
    table.Add({ .Attrib = AttrReadOnly | AttrSystem });
    PropertiesModel model(table, { 0, 1 }, "", "");
    model.ShowAttributes();
    ASSERT_EQ(model.State(AttributeBox::ReadOnly), Checked);
    ASSERT_EQ(model.State(AttributeBox::Hidden), Mixed);
    ASSERT_EQ(model.State(AttributeBox::System), Mixed);
    ASSERT_EQ(model.State(AttributeBox::Archive), Mixed);
    // Mixed boxes count as set: 0x01 + 0x02 + 0x04 + 0x20.
    EXPECT_EQ(model.ResultWord(), 0x27);

    const struct {
        AttributeBox box;
        BoxState after;
        uint8_t word;
    } clicks[] = {
        { AttributeBox::ReadOnly, Clear, 0x26 },
        { AttributeBox::ReadOnly, Checked, 0x27 },
        { AttributeBox::Hidden, Clear, 0x25 },
        { AttributeBox::Hidden, Checked, 0x27 },
        { AttributeBox::Hidden, Clear, 0x25 },
        { AttributeBox::Archive, Clear, 0x05 },
        { AttributeBox::System, Clear, 0x01 },
    };
    // The clicks add up on one model, so the order of the rows matters: Archive goes from 0x25 to
    // 0x05 only because Hidden was left clear by the row before.
    for (const auto& click : clicks) {
        model.Toggle(click.box);
        EXPECT_EQ(model.State(click.box), click.after);
        EXPECT_EQ(model.ResultWord(), click.word);
    }
}

TEST_F(PropertiesTest, CancelChangesNothingAndDoesNotRefresh)
{
    dir.MakeFile("a.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    window.ListAndSelect({ "a.txt" });
    // The fake toggles these boxes before it returns Cancel, so the model has changed by then and
    // the file must still not be written.
    dialog.clicks = { AttributeBox::ReadOnly, AttributeBox::Hidden };
    dialog.end = DialogEnd::Cancel;

    EXPECT_EQ(PropertiesCommand(window.context, dialog, "1"), PropertiesOutcome::Cancelled);

    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly);
    EXPECT_EQ(window.refresh.requests, 0);
}

TEST_F(PropertiesTest, NothingSelectedOpensNoDialog)
{
    dir.MakeFile("a.txt", 1);
    window.ListAndSelect({ "a.txt" });
    // ListAndSelect selects every line it adds; the entry stays in the table and only the
    // selection goes.
    window.list.selected.clear();

    EXPECT_EQ(PropertiesCommand(window.context, dialog, "0"), PropertiesOutcome::NothingSelected);

    EXPECT_EQ(dialog.runs, 0);
}

TEST_F(PropertiesTest, LongDirectoryIsShownAsItsDriveAndLastThreeComponents)
{
    dir.MakeFile("a.txt", 1);
    window.ListAndSelect({ "a.txt" });
    window.context.curDir = "c:\\projects\\clients\\north\\reports\\quarterly";

    (void)PropertiesCommand(window.context, dialog, "1");

    // Of the five components, projects and clients give way to "... ", with its space; the drive
    // and the last three stay.
    EXPECT_EQ(dialog.dirText, "c:\\... \\north\\reports\\quarterly");
}

// A file whose attributes cannot be set is reported and the others are still written; where no
// store exists, hidden and system are reported while a lone archive bit is dropped silently.
TEST_F(PropertiesTest, AttributesThatCannotBeSetAreReported)
{
    const struct {
        const char* name;
        // A host call made to fail once, after `before` calls of its kind have gone through.
        HostCall failed; // the second file's first call of the kind
        int error;
        uint64_t before; // calls of the kind that work first: the first file's, the journal's record
        std::vector<AttributeBox> clicks; // from all clear
        int word; // what the other files get
        std::vector<std::string> shown;
        // Read-only still takes effect where the store is missing, so b.txt can end with part of
        // the word: 0x03 was asked for and 0x01 is kept.
        int bAttributes; // of the file that met the fault
        // Losing only the archive bit counts as success, so that case is Written and shows no
        // message.
        PropertiesOutcome outcome;
    } cases[] = {
        { "refused", HostCall::OpenAt, EACCES, 2, { AttributeBox::ReadOnly }, 0x01, { "38:b.txt" }, 0,
            PropertiesOutcome::SomeFailed },
        { "no store, hidden", HostCall::SetXattr, ENOTSUP, 1, { AttributeBox::Hidden, AttributeBox::ReadOnly }, 0x03,
            { "39:b.txt" }, AttrReadOnly, PropertiesOutcome::SomeFailed },
        { "no store, system", HostCall::SetXattr, ENOTSUP, 1, { AttributeBox::System }, 0x04, { "39:b.txt" }, 0,
            PropertiesOutcome::SomeFailed },
        { "no store, archive", HostCall::SetXattr, ENOTSUP, 1, { AttributeBox::Archive, AttributeBox::ReadOnly }, 0x21,
            {}, AttrReadOnly, PropertiesOutcome::Written },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : { "a.txt", "b.txt", "c.txt" })
            dir.MakeFile(name, 1);
        FakeMainWindow window;
        window.ListAndSelect({ "a.txt", "b.txt", "c.txt" });
        FakePropertiesDialog dialog;
        dialog.clicks = c.clicks;
        FailHostCalls({ CallBit(c.failed), c.error, 1, c.before });

        EXPECT_EQ(PropertiesCommand(window.context, dialog, "3"), c.outcome);

        EXPECT_EQ(window.Shown(), c.shown);
        // a.txt is written before the fault and c.txt after it: one failure does not stop the
        // pass.
        EXPECT_EQ(Attributes("a.txt"), c.word);
        EXPECT_EQ(Attributes("b.txt"), c.bAttributes);
        EXPECT_EQ(Attributes("c.txt"), c.word);
        // Exactly one call met the fault; with 0 the case would not have tested a failure at all.
        EXPECT_EQ(EndHostFault(), 1u);
        // Clears what this case wrote, as the next one makes files of the same names and starts
        // from clear boxes.
        for (const char* name : { "a.txt", "b.txt", "c.txt" })
            ASSERT_TRUE(SetFileAttributes(name, 0).ok());
    }
}

TEST(AttributeChange, ChangesOnlyTheNamedBits)
{
    const struct {
        const char* name;
        // The first word is the bits to set, the second the bits to clear; bits in neither keep
        // their value.
        AttributeChange change;
        uint8_t before;
        uint8_t after;
    } cases[] = {
        { "+r keeps hidden and archive", { AttrReadOnly, 0 }, 0x22, 0x23 },
        { "-a keeps read-only and system", { 0, AttrArchive }, 0x25, 0x05 },
        { "+h -s", { AttrHidden, AttrSystem }, 0x24, 0x22 },
        { "directory bit not written", { AttrArchive, 0 }, 0x10, 0x20 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For "+h -s", 0x24 gains 0x02 and loses 0x04, which gives 0x22. In the last row 0x10 is
        // dropped although the change does not name it, leaving only 0x20.
        EXPECT_EQ(c.change.ApplyTo(c.before), c.after);
    }
}

}
}
