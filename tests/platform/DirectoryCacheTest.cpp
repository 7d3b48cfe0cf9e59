/*
 * Checks that a directory listing kept in memory saves reads of the directory and yet never hides
 * a change. The fixture makes three files and has the listing kept before each test body runs. The
 * tests then change the directory, through the platform's own calls or straight through the host,
 * and ask again by search, existence check, open and host path. Tests on the fixture are skipped
 * where listings are not kept; the last test stands apart from it and runs everywhere.
 */
#include "PlatformTestSupport.h"
#include "platform/DirectoryCache.h"
#include "platform/DosAttributes.h"
#include "platform/DosDrives.h"
#include "platform/DosFileOps.h"
#include "platform/DosHandles.h"
#include "tests/support/TempDirectory.h"
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zarvo {
namespace {

using test::ListingIsKept;
using test::SearchNames;
using test::TempDirectory;
using Names = std::vector<std::string>;

// Goes straight to the host, so the platform's own calls get no chance to note the change. O_EXCL
// makes sure that the name is new and the directory really changes.
void CreateBehindItsBack(const std::string& name)
{
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << name;
    close(fd);
}

// As an unpacking archiver does: the directory gets its old modification time back, so only
// its change time still tells.
void CreateAndPutTheOldTimeBack(const std::string& name)
{
    // The time has to be taken before the file is made, since making it moves the directory's
    // modification time.
    struct stat before {};
    ASSERT_EQ(stat(".", &before), 0);
    CreateBehindItsBack(name);
    // UTIME_OMIT leaves the access time alone. The host offers no way to set the change time, and
    // this very call moves it forward, which is the one trace left for the cache to notice.
    const timespec times[2] = { { 0, UTIME_OMIT }, before.st_mtim };
    ASSERT_EQ(utimensat(AT_FDCWD, ".", times, 0), 0);
}

class CachedListing : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : { "a.txt", "longfilename.txt", "readme.txt" })
            dir.MakeFile(name, 1);
        // This check also brings the listing into memory, so a test body starts with it cached.
        if (!ListingIsKept("a.txt"))
            GTEST_SKIP() << "this file system's directory listings are read at every use";
    }
    TempDirectory dir;
};

TEST_F(CachedListing, ResolvingEveryNameReadsTheDirectoryOnce)
{
    // Counted after the fixture has had the directory read, so the body below must add no read at
    // all.
    uint64_t reads = HostDirectoryReads();
    // The names cover a legal name, an alias in lower case, a long host name in other case and a
    // name that is missing; even the missing one must be answered from the kept listing.
    for (const char* name : { "A.TXT", "lnhqx6~c.txt", "README.TXT", "LongFileName.TXT", "missing.txt" }) {
        SCOPED_TRACE(name);
        (void)FileExists(name);
        auto handle = OpenFile(name, OpenAccess::Read);
        if (handle.ok()) {
            EXPECT_TRUE(CloseFile(handle.value()).ok());
        }
    }
    EXPECT_EQ(SearchNames("*.*", 0).size(), 3u);
    EXPECT_EQ(HostDirectoryReads(), reads);
}

// One change and what must be seen after it. A null gone or found means that the change took away
// or brought no name to check.
struct Change {
    const char* label;
    std::function<void()> make;
    Names listed; // the search's names afterwards
    const char* gone;
    const char* found;
};

class ChangesAfterACachedRead : public CachedListing, public testing::WithParamInterface<Change> {};

// The fixture has cached the old listing by now, so a stale answer would show the names from
// before the change. Search, existence check and open are asked in turn, as each of them could go
// wrong alone.
TEST_P(ChangesAfterACachedRead, AreSeenAtTheNextUse)
{
    GetParam().make();
    EXPECT_EQ(SearchNames("*.*", 0), GetParam().listed);
    if (const char* gone = GetParam().gone) {
        EXPECT_FALSE(FileExists(gone));
        EXPECT_EQ(OpenFile(gone, OpenAccess::Read).error(), DosError::FileNotFound);
    }
    if (const char* found = GetParam().found) {
        auto handle = OpenFile(found, OpenAccess::Read);
        ASSERT_TRUE(handle.ok());
        EXPECT_TRUE(CloseFile(handle.value()).ok());
    }
}

// The first three changes go through the platform and the other four past it. The alias
// LNHQX6~C.TXT stands for longfilename.txt, so renaming that file to c.txt must make the alias
// vanish.
INSTANTIATE_TEST_SUITE_P(Table, ChangesAfterACachedRead,
    testing::Values(
        Change { "CreatedByThePlatform",
            [] {
                auto handle = CreateFile("new.txt", 0);
                ASSERT_TRUE(handle.ok());
                ASSERT_TRUE(CloseFile(handle.value()).ok());
            },
            { "A.TXT", "LNHQX6~C.TXT", "NEW.TXT", "README.TXT" }, nullptr, "NEW.TXT" },
        Change { "RenamedByThePlatform", [] { ASSERT_TRUE(RenameFile("A.TXT", "b.txt").ok()); },
            { "B.TXT", "LNHQX6~C.TXT", "README.TXT" }, "A.TXT", "B.TXT" },
        Change { "DeletedByThePlatform", [] { ASSERT_TRUE(DeleteFile("LNHQX6~C.TXT").ok()); },
            { "A.TXT", "README.TXT" }, "LNHQX6~C.TXT", nullptr },
        Change { "CreatedBehindItsBack", [] { CreateBehindItsBack("new.txt"); },
            { "A.TXT", "LNHQX6~C.TXT", "NEW.TXT", "README.TXT" }, nullptr, "NEW.TXT" },
        Change { "CreatedWithTheOldModifiedTimePutBack", [] { CreateAndPutTheOldTimeBack("new.txt"); },
            { "A.TXT", "LNHQX6~C.TXT", "NEW.TXT", "README.TXT" }, nullptr, "NEW.TXT" },
        Change { "RemovedBehindItsBack", [] { ASSERT_EQ(unlink("a.txt"), 0); },
            { "LNHQX6~C.TXT", "README.TXT" }, "A.TXT", nullptr },
        Change { "RenamedBehindItsBack", [] { ASSERT_EQ(std::rename("longfilename.txt", "c.txt"), 0); },
            { "A.TXT", "C.TXT", "README.TXT" }, "LNHQX6~C.TXT", "C.TXT" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CachedListing, ACollidingNameMadeBehindItsBackTakesTheLegalName)
{
    // Asked while readme.txt is still alone, so the legal name is known to belong to it before the
    // second file appears.
    ASSERT_EQ(HostPathOf("README.TXT").value(), dir.HostPath("readme.txt"));
    CreateBehindItsBack("README.TXT"); // first in byte order
    EXPECT_EQ(HostPathOf("README.TXT").value(), dir.HostPath("README.TXT"));
    EXPECT_EQ(HostPathOf("RGHOGC~F.TXT").value(), dir.HostPath("readme.txt"));
    EXPECT_EQ(SearchNames("README.TXT", 0), Names { "README.TXT" });
}

// Where a link points may change while its directory does not.
TEST_F(CachedListing, LinksAreTakenForWhatTheyPointAtNow)
{
    // The target lies outside the listed directory, so making or removing it leaves that
    // directory's own times as they are.
    const std::string elsewhere = dir.HostPath("../target");
    ASSERT_EQ(symlink(elsewhere.c_str(), "link.txt"), 0);
    // Adding the link changed the directory, so the listing has to be kept anew; otherwise the
    // steps below would prove nothing about a cached one.
    ASSERT_TRUE(ListingIsKept("a.txt"));
    EXPECT_FALSE(FileExists("link.txt")); // dangling: not listed

    CreateBehindItsBack(elsewhere);
    EXPECT_TRUE(FileExists("link.txt"));
    EXPECT_EQ(SearchNames("LINK.TXT", AttrDirectory), Names { "LINK.TXT" });

    ASSERT_EQ(unlink(elsewhere.c_str()), 0);
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0755), 0);
    EXPECT_FALSE(FileExists("link.txt")); // a directory now
    EXPECT_EQ(OpenFile("link.txt", OpenAccess::Read).error(), DosError::AccessDenied);
    // Mask 0 does not admit directories, so the link drops out of the search once its target is
    // one.
    EXPECT_EQ(SearchNames("LINK.TXT", 0), Names {});
}

TEST(FreshListing, AFileMadeJustAfterAReadIsSeen)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // This lookup reads the directory. If b.txt then arrives before the clock moves on, the
    // directory's times may look the same as at the read, so they alone cannot prove a listing
    // this young to be current.
    EXPECT_FALSE(FileExists("b.txt"));
    CreateBehindItsBack("b.txt"); // within the same tick of the clock, most likely
    EXPECT_TRUE(FileExists("b.txt"));
    EXPECT_EQ(SearchNames("*.*", 0), (Names { "A.TXT", "B.TXT" }));
}

}
}
