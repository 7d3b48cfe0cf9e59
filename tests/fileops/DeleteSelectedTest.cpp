#include "tests/support/FakeMainWindow.h"
#include "fileops/DeleteSelected.h"
#include "platform/dos/DosDrives.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

class DeleteSelectedTest : public testing::Test {
protected:
    TempDirectory dir;
    FakeMainWindow window;
};

TEST_F(DeleteSelectedTest, DeletesEveryFileWhateverItsAttributes)
{
    dir.MakeFile("a.txt", 10);
    dir.MakeFile("b.txt", 10, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    dir.MakeFile("c.txt", 10, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly | AttrHidden | AttrSystem | AttrArchive);
    dir.MakeFile("keep.txt", 10);
    window.ListAndSelect({ "a.txt", "b.txt", "c.txt" });

    EXPECT_EQ(DeleteSelected({ 0, 1, 2 }, window.context), DeleteOutcome::Deleted);

    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        EXPECT_FALSE(std::filesystem::exists(dir.HostPath(name))) << name;
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("keep.txt")));
    EXPECT_TRUE(window.Shown().empty());
    EXPECT_TRUE(window.cursor.waiting);
}

// A delete that fails after the attributes were made normal puts them back and says so; the
// files around it are still deleted.
TEST_F(DeleteSelectedTest, FailedDeleteRestoresAttributesAndIsReported)
{
    const struct {
        const char* name;
        uint8_t attributes;
    } cases[] = {
        { "read-only", AttrReadOnly },
        { "all four", AttrReadOnly | AttrHidden | AttrSystem | AttrArchive },
        { "hidden and archive", AttrHidden | AttrArchive },
        { "normal", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.MakeFile("a.txt", 1);
        dir.MakeFile("b.txt", 5, { 0, PackDosDate(1996, 7, 4) }, c.attributes);
        dir.MakeFile("c.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
        FakeMainWindow window;
        window.ListAndSelect({ "a.txt", "b.txt", "c.txt" });
        FailHostCalls({ CallBit(HostCall::FstatAt), EACCES, 1, 1 }); // the second file's delete

        EXPECT_EQ(DeleteSelected({ 0, 1, 2 }, window.context), DeleteOutcome::SomeFailed);

        EXPECT_TRUE(std::filesystem::exists(dir.HostPath("b.txt")));
        EXPECT_EQ(Attributes("b.txt"), c.attributes);
        EXPECT_FALSE(std::filesystem::exists(dir.HostPath("a.txt")));
        EXPECT_FALSE(std::filesystem::exists(dir.HostPath("c.txt")));
        EXPECT_EQ(window.Shown(), std::vector<std::string> { "37:b.txt" });
        EXPECT_EQ(EndHostFault(), 1u);
        ASSERT_TRUE(SetFileAttributes("b.txt", 0).ok());
        ASSERT_TRUE(DeleteFile("b.txt").ok());
    }
}

constexpr HostCallSet AttributeWrites = CallBit(HostCall::Chmod) | CallBit(HostCall::Fchmod)
    | CallBit(HostCall::SetXattr) | CallBit(HostCall::FsetXattr) | CallBit(HostCall::RemoveXattr)
    | CallBit(HostCall::FremoveXattr);

// A delete removes the name and changes nothing of the file: another name of it (a hard link)
// keeps its read-only and hidden state, and no attribute change is needed for the delete.
TEST_F(DeleteSelectedTest, TheFileIsDeletedWithoutItsAttributesBeingChanged)
{
    dir.MakeFile("a.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly | AttrHidden);
    ASSERT_EQ(link(dir.HostPath("a.txt").c_str(), dir.HostPath("b.txt").c_str()), 0);
    window.ListAndSelect({ "a.txt" });
    // Every call that could change an attribute fails.
    FailHostCalls({ AttributeWrites, EACCES, 0 });

    EXPECT_EQ(DeleteSelected({ 0 }, window.context), DeleteOutcome::Deleted);

    EXPECT_EQ(EndHostFault(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("a.txt")));
    EXPECT_EQ(Attributes("b.txt"), AttrReadOnly | AttrHidden);
    EXPECT_EQ(window.Shown(), std::vector<std::string> {});
}

// The host refuses the delete itself: a directory the user may not write. Root may write any,
// so this runs only for an unprivileged user.
TEST_F(DeleteSelectedTest, DirectoryThatRefusesTheDeleteKeepsFileAndAttributes)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root deletes in any directory";
    dir.MakeDirectory("locked");
    ASSERT_TRUE(ChangeDirectory("locked").ok());
    std::ofstream(dir.HostPath("locked/a.txt")) << "x";
    ASSERT_TRUE(SetFileAttributes("a.txt", AttrReadOnly | AttrArchive).ok());
    window.ListAndSelect({ "a.txt" });
    ASSERT_EQ(chmod(dir.HostPath("locked").c_str(), 0555), 0);

    EXPECT_EQ(DeleteSelected({ 0 }, window.context), DeleteOutcome::SomeFailed);

    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("locked/a.txt")));
    EXPECT_EQ(Attributes("a.txt"), AttrReadOnly | AttrArchive);
    EXPECT_EQ(window.Shown(), std::vector<std::string> { "37:a.txt" });
    ASSERT_EQ(chmod(dir.HostPath("locked").c_str(), 0755), 0);
    ASSERT_TRUE(ChangeDirectoryToHost(dir.Path()).ok());
}

// Twins in either order: each is deleted by the host name it had when the delete began,
// although deleting one hands the other's alias out afresh.
TEST_F(DeleteSelectedTest, TwinsAreDeletedByTheNamesChosenAtTheStart)
{
    const std::vector<std::vector<std::string>> orders {
        { "cqqrem~x", "cqqrem~y", "readme.txt", "rghogc~f.txt" },
        { "rghogc~f.txt", "readme.txt", "cqqrem~y", "cqqrem~x" },
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        for (const char* name : { "ChangeLog", "changelog", "README.TXT", "readme.txt" })
            dir.MakeFile(name, 1);
        FakeMainWindow window;
        window.ListAndSelect(order);

        EXPECT_EQ(DeleteSelected({ 0, 1, 2, 3 }, window.context), DeleteOutcome::Deleted);

        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
        EXPECT_TRUE(window.Shown().empty());
    }
}

// The upper-case twin shows its alias; deleted alone, by its host name, it is the one that goes,
// although the shown name README.TXT belongs to its twin.
TEST_F(DeleteSelectedTest, TheTwinShownUnderAnAliasIsTheOneDeleted)
{
    dir.MakeFile("README.TXT", 1);
    dir.MakeFile("readme.txt", 2);
    window.ListAndSelect({ "rghogc~f.txt" });

    EXPECT_EQ(DeleteSelected({ 0 }, window.context), DeleteOutcome::Deleted);

    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("README.TXT")));
    EXPECT_EQ(std::filesystem::file_size(dir.HostPath("readme.txt")), 2u);
}

}
}
