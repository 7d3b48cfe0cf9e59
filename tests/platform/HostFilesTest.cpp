#include "PlatformTestSupport.h"
#include "platform/FaultSeam.h"
#include "platform/HostFiles.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zarvo {
namespace {

using test::ReadHostFile;
using test::TempDirectory;
using test::WriteHostFile;

std::vector<std::string> EntriesOf(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lets writes beyond `bytes` fail with EFBIG (as root too) for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit { bytes, m_old.rlim_max };
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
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
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileAtomically(target, "second\r\n").ok());
    EXPECT_EQ(ReadHostFile(target), "second\r\n");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "ZARVO.DAT" });
}

TEST(ReplaceFileAtomically, AFailedWriteLeavesTheOldFileAndNoTemporary)
{
    TempDirectory dir;
    std::string target = dir.HostPath("settings.zvs");
    WriteHostFile(target, "old contents");
    DosStatus status;
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.Set());
        status = ReplaceFileAtomically(target, std::string(4096, 'n'));
    }
    EXPECT_EQ(status.error(), DosError::DiskFull);
    EXPECT_EQ(ReadHostFile(target), "old contents");
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "settings.zvs" });
}

TEST(ReplaceFileAtomically, AFailedRenameLeavesTheTargetAndNoTemporary)
{
    TempDirectory dir;
    dir.MakeDirectory("taken/inside");
    EXPECT_FALSE(ReplaceFileAtomically(dir.HostPath("taken"), "text").ok());
    EXPECT_TRUE(std::filesystem::is_directory(dir.HostPath("taken/inside")));
    EXPECT_EQ(EntriesOf(dir.Path()), std::vector<std::string> { "taken" });
}

TEST(ReplaceFileAtomically, ReportsAMissingDirectoryAndAnInjectedFault)
{
    TempDirectory dir;
    EXPECT_EQ(ReplaceFileAtomically(dir.HostPath("nowhere/ZARVO.DAT"), "x").error(), DosError::PathNotFound);
    std::string target = dir.HostPath("ZARVO.DAT");
    WriteHostFile(target, "old");
    InjectFault(DosCall::ReplaceFile, DosError::AccessDenied);
    EXPECT_EQ(ReplaceFileAtomically(target, "new").error(), DosError::AccessDenied);
    EXPECT_EQ(ReadHostFile(target), "old");
}

TEST(ReplaceFileAtomically, ReplacesWhereALinkPointsAndKeepsTheLink)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("real.zvs"), "old");
    std::filesystem::create_symlink("real.zvs", dir.HostPath("link.zvs"));
    ASSERT_TRUE(ReplaceFileAtomically(dir.HostPath("link.zvs"), "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.HostPath("link.zvs")));
    EXPECT_EQ(ReadHostFile(dir.HostPath("real.zvs")), "new");
}

TEST(ReadWholeFile, ReadsEveryByteAndReportsAMissingFile)
{
    TempDirectory dir;
    std::string bytes = std::string("a\r\nb\0c", 6) + std::string(200000, 'z');
    WriteHostFile(dir.HostPath("file"), bytes);
    auto read = ReadWholeFile(dir.HostPath("file"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), bytes);
    EXPECT_EQ(ReadWholeFile(dir.HostPath("missing")).error(), DosError::FileNotFound);
}

TEST(WindowsDirectory, IsMadeUnderTheConfigHome)
{
    TempDirectory dir;
    auto windows = WindowsDirectory();
    ASSERT_TRUE(windows.ok());
    EXPECT_EQ(windows.value(), dir.ConfigPath() + "/zarvo");
    EXPECT_TRUE(std::filesystem::is_directory(windows.value()));
}

TEST(WindowsDirectory, FallsBackToDotConfigInTheHomeDirectory)
{
    TempDirectory dir;
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string oldConfig = std::getenv("XDG_CONFIG_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", dir.Path().c_str(), 1);
    auto windows = WindowsDirectory();
    setenv("HOME", oldHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    ASSERT_TRUE(windows.ok());
    EXPECT_EQ(windows.value(), dir.Path() + "/.config/zarvo");
    EXPECT_TRUE(std::filesystem::is_directory(windows.value()));
}

}
}
