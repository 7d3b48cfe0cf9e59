// A command finds each listed entry where the listing left it, by its name: the directory is not
// read again for each file, and the listing follows what the command itself did to the directory.
#include "tests/support/FakeMainWindow.h"
#include "fileops/DeleteSelected.h"
#include "fileops/FileAttributes.h"
#include "fileops/MovedSources.h"
#include "fileops/RenameCommand.h"
#include "platform/dos/DirectorySearch.h"
#include "platform/host/HostFaults.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

struct CommandCase {
    const char* name;
    // Acts on every selected entry of `window`, whose names are `names`.
    void (*run)(FakeMainWindow& window, const std::vector<std::string>& names);
};

std::vector<int> Positions(size_t count)
{
    std::vector<int> positions(count);
    for (size_t i = 0; i < count; ++i)
        positions[i] = static_cast<int>(i);
    return positions;
}

const CommandCase Commands[] = {
    { "delete",
        [](FakeMainWindow& window, const std::vector<std::string>& names) {
            EXPECT_EQ(DeleteSelected(Positions(names.size()), window.context), DeleteOutcome::Deleted);
        } },
    { "attributes",
        [](FakeMainWindow& window, const std::vector<std::string>& names) {
            EXPECT_EQ(ChangeAttributes(Positions(names.size()), { AttrArchive | AttrHidden, 0 }, window.context),
                ChangeOutcome::Changed);
        } },
    { "rename",
        [](FakeMainWindow& window, const std::vector<std::string>& names) {
            for (const std::string& name : names)
                window.input.answers.push_back("r" + name);
            EXPECT_EQ(RenameCommand(window.context), RenameOutcome::Done);
        } },
    { "move's delete pass",
        [](FakeMainWindow& window, const std::vector<std::string>& names) {
            std::vector<CopiedSource> copied;
            for (size_t i = 0; i < names.size(); ++i) {
                struct stat st {};
                ASSERT_EQ(::stat(names[i].c_str(), &st), 0);
                copied.push_back({ static_cast<int>(i), VersionOf(st) });
            }
            EXPECT_EQ(DeleteMovedSources(copied, window.context), MovedSourcesOutcome::AllDeleted);
        } },
};

class ListedEntryLookupTest : public testing::TestWithParam<CommandCase> {
protected:
    TempDirectory dir;

    // The directory entries the command reads while it acts on `names`, listed beforehand.
    uint64_t EntriesReadActingOn(const std::vector<std::string>& names)
    {
        // Each with a change journal of its own, as empty as the other's.
        const std::string state = dir.StatePath() + "-" + std::to_string(names.size());
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        FakeMainWindow window;
        window.ListAndSelect(names);
        ArmHostFault({ .counted = CallBit(HostCall::ReadDir) });
        GetParam().run(window, names);
        const uint64_t read = DisarmHostFaults().counted;
        EXPECT_TRUE(window.Shown().empty());
        return read;
    }
};

// Every directory read would count each of the many other entries again.
TEST_P(ListedEntryLookupTest, ReadsNoMoreOfTheDirectoryForMoreFiles)
{
    for (int i = 0; i < 300; ++i)
        dir.MakeFile("other" + std::to_string(i) + ".dat", 0);
    const std::vector<std::string> one { "a.txt" };
    const std::vector<std::string> several { "b.txt", "c.txt", "d.txt", "e.txt", "f.txt" };
    for (const auto* names : { &one, &several })
        for (const std::string& name : *names)
            dir.MakeFile(name, 3);

    EXPECT_EQ(EntriesReadActingOn(several), EntriesReadActingOn(one));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ListedEntryLookupTest, testing::ValuesIn(Commands), [](const testing::TestParamInfo<CommandCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

class ListingAfterChangesTest : public testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;

    // The shown names a search of every file finds in the listing now, in order.
    std::vector<std::string> Found()
    {
        std::vector<std::string> names;
        DirectorySearch search(window.snapshot);
        FindData match;
        for (DosStatus status = search.FindFirst("*.*", 0, match); status.ok(); status = search.FindNext(match))
            names.emplace_back(match.name);
        return names;
    }
};

// A name the command freed may be taken later in it, and one it gave may not be given again,
// not even in another case.
TEST_F(ListingAfterChangesTest, ARenameSeesTheNamesTheCommandFreedAndGave)
{
    dir.MakeFile("a.txt", 1);
    dir.MakeFile("b.txt", 2);
    dir.MakeFile("c.txt", 3);
    window.ListAndSelect({ "a.txt", "b.txt", "c.txt" });
    window.input.answers = { "z.txt", "a.txt", "Z.TXT" };
    window.boxes.answers = { MessageAnswer::No };

    EXPECT_EQ(RenameCommand(window.context, NewNameForm::HostName), RenameOutcome::SomeKept);

    EXPECT_EQ(window.Shown(), (std::vector<std::string> { "65:Z.TXT:72:%s" }));
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("z.txt")), 1u);
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("a.txt")), 2u);
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("c.txt")), 3u);
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("Z.TXT")));
    EXPECT_EQ(Found(), (std::vector<std::string> { "A.TXT", "C.TXT", "Z.TXT" }));
    const SnapshotEntry* renamed = window.snapshot.FindHostName("z.txt");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->size, 1);
    EXPECT_EQ(window.snapshot.FindShownName("B.TXT"), nullptr);
}

TEST_F(ListingAfterChangesTest, DeletedEntriesAreNoLongerFound)
{
    dir.MakeFile("a.txt", 1);
    dir.MakeFile("b.txt", 2);
    dir.MakeFile("keep.txt", 3);
    window.ListAndSelect({ "a.txt", "b.txt" });

    EXPECT_EQ(DeleteSelected({ 0, 1 }, window.context), DeleteOutcome::Deleted);

    EXPECT_EQ(Found(), (std::vector<std::string> { "KEEP.TXT" }));
    EXPECT_EQ(window.snapshot.FindHostName("a.txt"), nullptr);
    EXPECT_EQ(window.snapshot.ResolveTypedName("B.TXT", NameFirst::Shown), nullptr);
    // A second delete of the same entry finds nothing to delete.
    EXPECT_EQ(DeleteSelected({ 0 }, window.context), DeleteOutcome::SomeFailed);
}

}
}
