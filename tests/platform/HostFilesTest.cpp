/*
 * Checks replacing a file as a whole, reading a whole file under a size limit, and finding the
 * configuration directory. The replacement tests share one pattern: prepare a target, make a step
 * fail or make the target unfit, then compare the reported DosError, the target's contents and the
 * directory listing, so that a leftover temporary shows up as an extra name. Failures come either
 * from a real file size limit or from host faults, which are armed just before the call and ended
 * before the results are read back.
 */
#include "PlatformTestSupport.h"
#include "platform/host/HostFiles.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <cstdio>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo {
namespace {

using test::EndHostFault;
using test::FailHostCalls;
using test::ReadHostFile;
using test::TempDirectory;
using test::WriteHostFile;

std::vector<std::string> EntriesOf(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no set order, and callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// The text of each plain file in `directory` (links not followed), by name.
std::map<std::string, std::string> PlainFileTexts(const std::string& directory)
{
    std::map<std::string, std::string> texts;
    // is_regular_file follows links, so a link to a file needs the second test. Pipes and devices
    // must be left out as well: reading a pipe without a writer would block.
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.is_regular_file() && !entry.is_symlink())
            texts[entry.path().filename().string()] = ReadHostFile(entry.path().string());
    return texts;
}

// Lets writes beyond `bytes` fail with EFBIG (as root too) for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored the write returns EFBIG instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Lowers only the soft limit. With the hard limit unchanged, the destructor may raise the
        // soft one again without being root.
        rlimit limit { bytes, m_old.rlim_max };
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit goes first, so that no write can meet it once the old signal handler is back.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // To be checked before use: without the limit the write would succeed and the test would prove
    // nothing about failures.
    bool Set() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set { false };
};

TEST(ReplaceFileAtomically, WritesANewFileAndReplacesAnOldOneKeepingItsMode)
{
    TempDirectory dir;
    std::string target = dir.HostPath("ZARVO.DAT");
    ASSERT_TRUE(ReplaceFileAtomically(target, "first\r\n").ok());
    EXPECT_EQ(ReadHostFile(target), "first\r\n");
    // A mode unlike the usual one for new files, so that keeping it can be told from making the
    // file afresh.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileAtomically(target, "second\r\n").ok());
    EXPECT_EQ(ReadHostFile(target), "second\r\n");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // No other name is left, so the temporaries of both replacements are gone.
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "ZARVO.DAT" });
}

// Root saving a file another user owns leaves it theirs.
TEST(ReplaceFileAtomically, KeepsTheOwnerOfTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    TempDirectory dir;
    std::string target = dir.HostPath("user.zvs");
    WriteHostFile(target, "old");
    // Neither id is root's. A temporary made by root starts out owned by root, so the old owner
    // has to be put back on purpose.
    ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
    ASSERT_TRUE(ReplaceFileAtomically(target, "new").ok());
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(ReadHostFile(target), "new");
}

TEST(ReplaceFileAtomically, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    TempDirectory dir;
    std::string target = dir.HostPath("settings.zvs");
    WriteHostFile(target, "old contents");
    DosStatus status;
    {
        // The limit holds for the whole process, so it gets a block of its own and is lifted
        // before the checks and any test output.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Set());
        // 4096 bytes against a limit of 16, so the write cannot complete. The resulting EFBIG is
        // reported as DiskFull.
        status = ReplaceFileAtomically(target, std::string(4096, 'n'));
    }
    EXPECT_EQ(status.error(), DosError::DiskFull);
    EXPECT_EQ(ReadHostFile(target), "old contents");
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "settings.zvs" });
}

TEST(ReplaceFileAtomically, ReportsAMissingDirectoryAndAnInjectedFault)
{
    TempDirectory dir;
    EXPECT_EQ(ReplaceFileAtomically(dir.HostPath("nowhere/ZARVO.DAT"), "x").error(), DosError::PathNotFound);
    std::string target = dir.HostPath("ZARVO.DAT");
    WriteHostFile(target, "old");
    // The directory and target are sound, so AccessDenied can only come from the injected EACCES.
    // It hits an open, before anything can be written.
    FailHostCalls({ CallBit(HostCall::Open), EACCES });
    EXPECT_EQ(ReplaceFileAtomically(target, "new").error(), DosError::AccessDenied);
    // Ends the fault before the target is read back, and the count of 1 shows that it really
    // struck.
    EXPECT_EQ(EndHostFault(), 1u);
    EXPECT_EQ(ReadHostFile(target), "old");
}

// A failure at any step after the temporary exists: the old file as it was, no temporary left.
TEST(ReplaceFileAtomically, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary)
{
    struct Case {
        const char* name;
        HostCall step;
        int error;
        DosError reported;
    };
    // Each errno must come out as its own DosError, so a step that swallowed or replaced the error
    // would be noticed.
    const Case cases[] = {
        { "write", HostCall::Write, ENOSPC, DosError::DiskFull },
        { "sync", HostCall::Fsync, EIO, DosError::GeneralFailure },
        { "rename", HostCall::RenameAt, EACCES, DosError::AccessDenied },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        std::string target = dir.HostPath("zarvo.log");
        WriteHostFile(target, "old backup");
        FailHostCalls({ CallBit(c.step), c.error });
        EXPECT_EQ(ReplaceFileAtomically(target, "new backup").error(), c.reported);
        // Shows that the named step was reached. Without it, an earlier failure with the same
        // error would look the same.
        EXPECT_EQ(EndHostFault(), 1u);
        EXPECT_EQ(ReadHostFile(target), "old backup");
        EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "zarvo.log" });
    }
}

TEST(ReplaceFileAtomically, ANewFileFailingAtTheRenameLeavesNothing)
{
    TempDirectory dir;
    // With no old file to keep, the finished temporary is the only entry, and it has to be removed
    // when it cannot be renamed.
    FailHostCalls({ CallBit(HostCall::RenameAt), EACCES });
    EXPECT_EQ(ReplaceFileAtomically(dir.HostPath("work.zvs"), "text").error(), DosError::AccessDenied);
    EXPECT_EQ(EndHostFault(), 1u);
    EXPECT_TRUE(EntriesOf(dir.Path()).empty());
}

// What may not be replaced: a link (even one to a plain file), anything but a regular file, and a
// file DOS shows as read-only. The entry and what it points to stay as they were.
TEST(ReplaceFileAtomically, RefusesALinkAPipeADeviceADirectoryAndAReadOnlyFile)
{
    struct Case {
        const char* name;
        std::function<bool(const TempDirectory&, const std::string& target)> make; // false: cannot be made here
        // Holds elsewhere for the link case, and zarvo.log itself where the target is a plain
        // file.
        std::map<std::string, std::string> plainFiles; // the plain files made, as they must stay
    };
    const std::map<std::string, std::string> none;
    const Case cases[] = {
        { "link to a file",
            [](const TempDirectory& dir, const std::string& target) {
                // The link's target is a writable plain file, so the refusal must come from
                // looking at the link itself and not through it.
                WriteHostFile(dir.HostPath("elsewhere"), "kept");
                std::filesystem::create_symlink(dir.HostPath("elsewhere"), target);
                return true;
            },
            { { "elsewhere", "kept" } } },
        { "dangling link",
            [](const TempDirectory& dir, const std::string& target) {
                // Here elsewhere is never made, and a replacement that followed the link would
                // create it. The comparison of the listings would show that.
                std::filesystem::create_symlink(dir.HostPath("elsewhere"), target);
                return true;
            },
            none },
        { "pipe", [](const TempDirectory&, const std::string& target) { return mkfifo(target.c_str(), 0666) == 0; },
            none },
        { "device",
            [](const TempDirectory&, const std::string& target) {
                return mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; // as /dev/null; needs root
            },
            none },
        { "directory", [](const TempDirectory&, const std::string& target) { return mkdir(target.c_str(), 0777) == 0; },
            none },
        { "no owner write bit",
            [](const TempDirectory&, const std::string& target) {
                WriteHostFile(target, "kept");
                return chmod(target.c_str(), 0444) == 0;
            },
            { { "zarvo.log", "kept" } } },
        { "read-only in the attribute store",
            [](const TempDirectory&, const std::string& target) {
                WriteHostFile(target, "kept");
                // 0x21 is the DOS read-only bit 0x01 plus the archive bit 0x20. The mode still
                // lets the owner write, so only this attribute can cause the refusal. The length 4
                // leaves out the terminating zero. Where the file system takes no user attributes
                // the call fails and the case is skipped.
                return setxattr(target.c_str(), "user.DOSATTRIB", "0x21", 4, 0) == 0;
            },
            { { "zarvo.log", "kept" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const std::string target = dir.HostPath("zarvo.log");
        if (!c.make(dir, target)) {
            // GTEST_SKIP would return from the whole test and lose the remaining cases, so a line
            // is printed instead.
            std::printf("[ SKIPPED ] %s: cannot be made here\n", c.name);
            continue;
        }
        struct stat before {};
        // lstat looks at the entry itself; stat would follow a link and would fail on the dangling
        // one.
        ASSERT_EQ(lstat(target.c_str(), &before), 0);
        auto entriesBefore = EntriesOf(dir.Path());

        EXPECT_EQ(ReplaceFileAtomically(target, "backup").error(), DosError::NotPlainFile);

        struct stat after {};
        ASSERT_EQ(lstat(target.c_str(), &after), 0);
        // A rename over the target would put a different inode under the same name, even with
        // equal contents and mode.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(EntriesOf(dir.Path()), entriesBefore); // no temporary, nothing made
        EXPECT_EQ(PlainFileTexts(dir.Path()), c.plainFiles);
    }
}

TEST(ReplaceFileAtomically, ABareNameIsReplacedInTheWorkingDirectory)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("zarvo.log"), "old");
    // There is no slash to split at, so the directory for the temporary and the rename has to be
    // the working one, which is the TempDirectory.
    ASSERT_TRUE(ReplaceFileAtomically("zarvo.log", "new").ok());
    EXPECT_EQ(ReadHostFile(dir.HostPath("zarvo.log")), "new");
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "zarvo.log" });
}

TEST(ReadWholeFile, ReadsEveryByteAndReportsAMissingFile)
{
    TempDirectory dir;
    // The explicit length 6 keeps the zero byte and the c after it; built from the literal alone,
    // the string would end at b.
    std::string bytes = std::string("a\r\nb\0c", 6) + std::string(200000, 'z');
    WriteHostFile(dir.HostPath("file"), bytes);
    // The limit is exactly the size, 6 + 200000 bytes, so nothing may be lost and the limit itself
    // must be allowed.
    auto read = ReadWholeFile(dir.HostPath("file"), 200006);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), bytes);
    EXPECT_EQ(ReadWholeFile(dir.HostPath("missing"), 100).error(), DosError::FileNotFound);
}

TEST(ReadWholeFile, AFileOverTheLimitIsRefusedWithoutBeingRead)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("limit"), std::string(4096, 'x'));
    WriteHostFile(dir.HostPath("over"), std::string(4097, 'x'));
    // The limit is inclusive: 4096 bytes pass and 4097 do not.
    EXPECT_EQ(ReadWholeFile(dir.HostPath("limit"), 4096).value().size(), 4096u);
    EXPECT_EQ(ReadWholeFile(dir.HostPath("over"), 4096).error(), DosError::InvalidData);
    // 2 GB, sparse: refused from its size, not after reading it.
    const std::string huge = dir.HostPath("huge");
    WriteHostFile(huge, "");
    // Extends the file without writing data. The LL matters, since 2 << 30 is 2147483648 and does
    // not fit a 32-bit int.
    ASSERT_EQ(truncate(huge.c_str(), 2LL << 30), 0);
    EXPECT_EQ(ReadWholeFile(huge, 4096).error(), DosError::InvalidData);
}

TEST(ReadWholeFile, APipeOrADeviceIsNotRead)
{
    TempDirectory dir;
    const std::string pipe = dir.HostPath("zarvo.log");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_EQ(ReadWholeFile(pipe, 4096).error(), DosError::NotPlainFile); // no writer: would block
    // This device never reaches an end, so reading until the end of the file would not return.
    EXPECT_EQ(ReadWholeFile("/dev/zero", 4096).error(), DosError::NotPlainFile);
    EXPECT_EQ(ReadWholeFile(dir.Path(), 4096).error(), DosError::NotPlainFile);
}

TEST(WindowsDirectory, IsMadeUnderTheConfigHome)
{
    TempDirectory dir;
    auto windows = WindowsDirectory();
    ASSERT_TRUE(windows.ok());
    // TempDirectory supplies its own configuration home, so the directory is made there and not in
    // the user's.
    EXPECT_EQ(windows.value(), dir.ConfigPath() + "/zarvo");
    EXPECT_TRUE(std::filesystem::is_directory(windows.value()));
}

TEST(WindowsDirectory, FallsBackToDotConfigInTheHomeDirectory)
{
    TempDirectory dir;
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string oldConfig = std::getenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_HOME");
    // Sends the fallback into the temporary directory, so that the real home is left alone.
    setenv("HOME", dir.Path().c_str(), 1);
    auto windows = WindowsDirectory();
    // Both variables are put back before the first ASSERT, which returns from the test on failure
    // and would leave them changed for later tests.
    setenv("HOME", oldHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    ASSERT_TRUE(windows.ok());
    EXPECT_EQ(windows.value(), dir.Path() + "/.config/zarvo");
    EXPECT_TRUE(std::filesystem::is_directory(windows.value()));
}

}
}
