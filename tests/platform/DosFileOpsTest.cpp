/*
 * These tests cover the DOS file operations that work on names: finding, deleting and renaming
 * files, and reporting disk space. Fixtures fill a temporary directory with host files, the DOS
 * calls are given aliases or names in another case, and the outcome is checked on the host side,
 * so that a wrong match shows up as the wrong file touched. README.TXT and readme.txt stand side
 * by side in one fixture, which needs a file system that tells case apart.
 */
#include "PlatformTestSupport.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/statvfs.h>

namespace zarvo {
namespace {

using test::ReadHostFile;
using test::SearchNames;
using test::TempDirectory;
using test::WriteHostFile;
using Names = std::vector<std::string>;

// One typed name and the host file it must find; label names the test.
struct ResolutionCase {
    const char* label;
    const char* typed;
    const char* hostName;
};

class NameResolution : public testing::TestWithParam<ResolutionCase> {
protected:
    void SetUp() override
    {
        // The two readme files differ in case alone, so a lookup that ignores case has two
        // candidates and needs a rule to choose between them.
        for (const char* name : { "longfilename.txt", "Makefile.am", "MixedCase.TXT", "README.TXT", "readme.txt" })
            WriteHostFile(dir.HostPath(name), name);
    }
    TempDirectory dir;
};

TEST_P(NameResolution, FindsTheHostFile)
{
    auto host = HostPathOf(GetParam().typed);
    ASSERT_TRUE(host.ok());
    EXPECT_EQ(host.value(), dir.HostPath(GetParam().hostName));
    // The existence check must accept the same spellings as the path lookup.
    EXPECT_TRUE(FileExists(GetParam().typed));
}

INSTANTIATE_TEST_SUITE_P(Table, NameResolution,
    testing::Values(ResolutionCase { "Alias", "LNHQX6~C.TXT", "longfilename.txt" },
        ResolutionCase { "AliasLowerCase", "lnhqx6~c.txt", "longfilename.txt" },
        ResolutionCase { "HostName", "longfilename.txt", "longfilename.txt" },
        ResolutionCase { "HostNameOtherCase", "LongFileName.TXT", "longfilename.txt" },
        ResolutionCase { "LegalNameOtherCase", "MAKEFILE.AM", "Makefile.am" },
        ResolutionCase { "LongerThanEightThree", "mixedcase.txt", "MixedCase.TXT" },
        // readme.txt is its own shown form and keeps README.TXT; its upper-case twin takes the alias.
        ResolutionCase { "CaseTwinThatIsItsShownForm", "readme.txt", "readme.txt" },
        ResolutionCase { "CaseTwinByItsExactHostName", "README.TXT", "README.TXT" },
        ResolutionCase { "CaseTwinByItsAlias", "rghogc~f.txt", "README.TXT" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(NameResolutionPaths, DirectoryAliasesAndCaseResolveAlongAPath)
{
    TempDirectory dir;
    dir.MakeDirectory("Sub Dir");
    WriteHostFile(dir.HostPath("Sub Dir/inner.txt"), "inner");
    // Takes the directory's alias from a search, as a DOS program would, instead of spelling it
    // out. An empty result makes at() throw, which fails the test.
    std::string alias = SearchNames("S*", AttrDirectory).at(0);
    auto host = HostPathOf(alias + "\\INNER.TXT");
    ASSERT_TRUE(host.ok());
    EXPECT_EQ(host.value(), dir.HostPath("Sub Dir/inner.txt"));
    EXPECT_TRUE(FileExists(alias + "\\inner.txt"));
    EXPECT_FALSE(FileExists(alias)); // a directory is not a file
    EXPECT_FALSE(FileExists("missing.txt"));
}

TEST(DeleteFile, RemovesTheResolvedFileAndRefusesReadOnlyOnes)
{
    TempDirectory dir;
    dir.MakeFile("longfilename.txt", 1);
    dir.MakeFile("ro.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
    dir.MakeDirectory("sub");
    // The alias is no name on the host, so the call has to resolve it before it can remove
    // longfilename.txt.
    ASSERT_TRUE(DeleteFile("LNHQX6~C.TXT").ok());
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("longfilename.txt")));
    EXPECT_EQ(DeleteFile("RO.TXT").error(), DosError::AccessDenied);
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("ro.txt")));
    // Clearing the attribute is enough to make the same file deletable; the delete after that
    // finds nothing left.
    ASSERT_TRUE(SetFileAttributes("ro.txt", 0).ok());
    EXPECT_TRUE(DeleteFile("ro.txt").ok());
    EXPECT_EQ(DeleteFile("ro.txt").error(), DosError::FileNotFound);
    // A directory exists but is not a file, so it is refused with AccessDenied and not reported as
    // missing.
    EXPECT_EQ(DeleteFile("sub").error(), DosError::AccessDenied);
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("sub")));
}

// One rename whose target is already taken; label names the test.
struct RefusedRename {
    const char* label;
    const char* from;
    const char* to;
};

class RenameRefusal : public testing::TestWithParam<RefusedRename> {
protected:
    void SetUp() override
    {
        // Each file holds its own name as text, so a file that was replaced or moved can be told
        // by its contents.
        for (const char* name : { "a.txt", "b.txt", "longfilename.txt" })
            WriteHostFile(dir.HostPath(name), name);
    }
    TempDirectory dir;
};

TEST_P(RenameRefusal, NeverReplacesAnExistingFile)
{
    EXPECT_EQ(RenameFile(GetParam().from, GetParam().to).error(), DosError::FileExists);
    // Checks all three files, not just the two named: the refusal must come before anything is
    // changed.
    for (const char* name : { "a.txt", "b.txt", "longfilename.txt" })
        EXPECT_EQ(ReadHostFile(dir.HostPath(name)), name);
}

INSTANTIATE_TEST_SUITE_P(Table, RenameRefusal,
    testing::Values(RefusedRename { "SameName", "a.txt", "b.txt" }, RefusedRename { "OtherCase", "a.txt", "B.TXT" },
        RefusedRename { "AliasOfAnother", "a.txt", "lnhqx6~c.txt" },
        RefusedRename { "HostNameOfAnother", "a.txt", "LongFileName.txt" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RenameFile, GivesTheNameAsTyped)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("longfilename.txt"), "x");
    // The source is found by its alias, while the target keeps its blank and its capitals instead
    // of being cut to 8.3 form.
    ASSERT_TRUE(RenameFile("LNHQX6~C.TXT", "My Notes.txt").ok());
    EXPECT_EQ(ReadHostFile(dir.HostPath("My Notes.txt")), "x");
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("longfilename.txt")));
}

TEST(RenameFile, ChangesOnlyTheCaseOfOneFile)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("a.txt"), "x");
    // Without regard to case the target names the source itself, so the rule against replacing an
    // existing file must not stop this rename.
    ASSERT_TRUE(RenameFile("a.txt", "A.TXT").ok());
    EXPECT_EQ(SearchNames("*.*", 0), Names { "A.TXT" });
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("A.TXT")));
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("a.txt")));
}

TEST(RenameFile, MovesIntoASubdirectoryAndReportsAMissingSource)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("a.txt"), "x");
    dir.MakeDirectory("Sub");
    // The directory part is matched without regard to case and finds "Sub"; the last part is used
    // as typed.
    ASSERT_TRUE(RenameFile("a.txt", "SUB\\c.txt").ok());
    EXPECT_EQ(ReadHostFile(dir.HostPath("Sub/c.txt")), "x");
    // The file was moved away above, so the source is missing in a directory that exists. In the
    // next call the directory itself is missing, which gives the other error.
    EXPECT_EQ(RenameFile("a.txt", "d.txt").error(), DosError::FileNotFound);
    EXPECT_EQ(RenameFile("missing\\a.txt", "d.txt").error(), DosError::PathNotFound);
}

TEST(DiskSpace, GivesSixtyFourBitFiguresOfTheDrive)
{
    TempDirectory dir;
    // Drive 0 stands for the current drive, so the total must agree with the file system of the
    // temporary directory.
    auto space = GetDiskSpace(0);
    ASSERT_TRUE(space.ok());
    struct statvfs fs {};
    ASSERT_EQ(statvfs(dir.Path().c_str(), &fs), 0);
    // f_blocks counts units of f_frsize, not f_bsize. The cast makes the product 64 bits wide even
    // where the fields are narrower.
    EXPECT_EQ(space.value().totalBytes, static_cast<uint64_t>(fs.f_blocks) * fs.f_frsize);
    // Free space can change between two calls as other processes write, so it is checked against a
    // bound and not an exact figure.
    EXPECT_LE(space.value().freeBytes, space.value().totalBytes);
    EXPECT_TRUE(GetDiskSpace(CurrentDrive()).ok());
    EXPECT_EQ(GetDiskSpace('Q').error(), DosError::InvalidDrive);
}

}
}
