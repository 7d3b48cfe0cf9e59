/*
 * Feeds typed destinations to ResolveDestination and checks three results: the completed path,
 * whether it is usable, and whether it was marked as a file. SetUp first builds a drive d: from a
 * symbolic link in the configuration directory, then initialises the drives and enters d:\work,
 * since the completion of relative names depends on both. Each table row then runs as a test of
 * its own with a new fixture.
 */
#include "fileops/ResolveDestination.h"
#include "platform/dos/DosDrives.h"
#include "platform/host/HostPaths.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

struct DestinationCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* typed;
    // The number of entries to go there. One may take a new file name, as copy.txt does; several
    // need an existing directory, so nothere is unusable for 2.
    int count;
    // Compared in unusable rows too: the path is completed even when it is then refused.
    const char* completed;
    DestinationUse use;
    bool destIsFile;
};

// d:\ holds work (the current directory) and temp; there is no drive q:.
class ResolveDestinationTest : public testing::TestWithParam<DestinationCase> {
protected:
    void SetUp() override
    {
        // Mapping d: to the parent makes the temporary directory itself d:\work and lets temp lie
        // beside it.
        const std::string root = ParentHostPath(dir.Path());
        const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
        std::filesystem::create_directories(devices);
        std::filesystem::create_symlink(root, devices + "/d:");
        std::filesystem::create_directories(root + "/temp");
        std::filesystem::create_directories(dir.Path() + "/backup");
        // The link must be in place before this call for d: to be found, and the directory change
        // needs the drive. A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(InitialiseDrives().ok());
        ASSERT_TRUE(ChangeDirectoryToHost(dir.Path()).ok());
    }
    TempDirectory dir;
};

TEST_P(ResolveDestinationTest, CompletesAndJudges)
{
    const DestinationCase& row = GetParam();
    // Both destination and mode are changed by the call, so each row works on its own copies.
    std::string destination = row.typed;
    FileOpMode mode = ModeCopy;
    EXPECT_EQ(ResolveDestination(destination, row.count, mode, "d:\\work"), row.use);
    EXPECT_EQ(destination, row.completed);
    // Only the one bit is tested, because mode still carries the kind of operation it started
    // with.
    EXPECT_EQ((mode & ModeDestIsFile) != 0, row.destIsFile);
}

constexpr auto Usable = DestinationUse::Usable;
constexpr auto Unusable = DestinationUse::Unusable;

// Bare names get the current directory in front, so backup becomes d:\work\backup, and a leading
// backslash gets only the drive, so \temp becomes d:\temp. Paths such as d:new.txt and ..\temp
// stay as typed. The function at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(Typed, ResolveDestinationTest,
    testing::Values(DestinationCase { "DirectoryInCurrent", "backup", 3, "d:\\work\\backup", Usable, false },
        DestinationCase { "MissingDirectoryForSeveral", "nothere", 2, "d:\\work\\nothere", Unusable, false },
        DestinationCase { "NewNameInCurrent", "copy.txt", 1, "d:\\work\\copy.txt", Usable, true },
        DestinationCase { "OneLetterIsAFileName", "x", 1, "d:\\work\\x", Usable, true },
        DestinationCase { "ShortNameWithDotIsAFileName", "a.c", 1, "d:\\work\\a.c", Usable, true },
        DestinationCase { "ThreeLettersAreAFileName", "new", 1, "d:\\work\\new", Usable, true },
        // A drive alone is its root, not its current directory d:\work.
        DestinationCase { "DriveAlone", "d:", 2, "d:\\", Usable, false },
        DestinationCase { "DriveAloneForOneFile", "d:", 1, "d:\\", Usable, false },
        DestinationCase { "DriveRoot", "d:\\", 2, "d:\\", Usable, false },
        DestinationCase { "MissingDrive", "q:", 2, "q:\\", Unusable, false },
        DestinationCase { "NewFileInExistingDirectory", "d:\\temp\\new.txt", 1, "d:\\temp\\new.txt", Usable, true },
        DestinationCase { "NewFileInMissingDirectory", "d:\\none\\new.txt", 1, "d:\\none\\new.txt", Unusable, false },
        DestinationCase { "RootOfCurrentDrive", "\\temp", 2, "d:\\temp", Usable, false },
        DestinationCase { "NewFileInRootOfCurrentDrive", "\\new.txt", 1, "d:\\new.txt", Usable, true },
        DestinationCase { "DriveRelativeNewFile", "d:new.txt", 1, "d:new.txt", Usable, true },
        DestinationCase { "ParentRelativeDirectory", "..\\temp", 2, "..\\temp", Usable, false },
        DestinationCase { "WildcardInName", "*.txt", 1, "d:\\work\\*.txt", Unusable, false },
        DestinationCase { "WildcardInDirectory", "d:\\te?p", 2, "d:\\te?p", Unusable, false },
        DestinationCase { "CurrentDirectoryAsDot", ".", 2, "d:\\work\\.", Usable, false },
        // Each would otherwise create a file with a colon in its name.
        DestinationCase { "ColonAfterDrive", "d:0d:", 1, "d:0d:", Unusable, false },
        DestinationCase { "ColonInNewName", "ab:c", 1, "d:\\work\\ab:c", Unusable, false },
        DestinationCase { "ColonAfterDigit", "1:x", 1, "d:\\work\\1:x", Unusable, false },
        DestinationCase { "ColonInDirectoryName", "d:\\temp\\a:b", 1, "d:\\temp\\a:b", Unusable, false },
        // Above a root there is no directory, and ".." is no name for a new file.
        DestinationCase { "ParentOfRoot", "d:\\..", 1, "d:\\..", Unusable, false },
        DestinationCase { "ParentOfCurrentRoot", "\\..", 1, "d:\\..", Unusable, false },
        DestinationCase { "MissingDirectoryWithSlash", "new/", 1, "d:\\work\\new/", Unusable, false }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
