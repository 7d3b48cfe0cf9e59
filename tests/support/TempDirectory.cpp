/*
 * Makes a private tree under /tmp, moves the process into its work directory, points the settings
 * variables at it and then sets up the drives; the destructor moves back and deletes the tree.
 * Working directory, environment and armed faults belong to the whole process, so objects of this
 * type should not overlap. The file helpers create content with host calls, and MakeFile then sets
 * date and attributes through the DOS services.
 */
#include "TempDirectory.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/DosHandles.h"
#include "HostFault.h"
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {

TempDirectory::TempDirectory()
{
    char buffer[PATH_MAX];
    // On failure the old directory stays empty and the destructor skips the way back.
    if (getcwd(buffer, sizeof buffer))
        m_oldWorkingDirectory = buffer;
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/zarvo-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    m_root = made;
    m_path = m_root + "/work";
    std::filesystem::create_directories(m_path);
    std::filesystem::create_directories(ConfigPath());
    setenv("XDG_CONFIG_HOME", ConfigPath().c_str(), 1);
    setenv("XDG_STATE_HOME", StatePath().c_str(), 1);
    if (chdir(m_path.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    (void)EndHostFault();
    // Comes after the leftover fault is ended, which could otherwise make this fail.
    if (!InitialiseDrives().ok())
        throw std::runtime_error("InitialiseDrives failed");
}

TempDirectory::~TempDirectory()
{
    (void)EndHostFault();
    // Left before the removal, so the process does not stay in a deleted directory.
    if (!m_oldWorkingDirectory.empty() && chdir(m_oldWorkingDirectory.c_str()) != 0)
        perror("chdir");
    std::error_code ignored;
    // Read-only files and directories must not stop the clean-up.
    for (auto& entry : std::filesystem::recursive_directory_iterator(m_root, ignored))
        std::filesystem::permissions(
            entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_root, ignored);
}

void TempDirectory::MakeSpreadFile(const std::string& name, int64_t size) const
{
    constexpr int64_t Spacing = int64_t(1) << 20;
    const std::string block(4096, 's');
    int fd = ::open(HostPath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << name;
    // Only whole blocks are written: 2.5 MiB gets them at 0, 1 and 2 MiB, while a size under 4096
    // gets none.
    for (int64_t at = 0; at + static_cast<int64_t>(block.size()) <= size; at += Spacing)
        ASSERT_EQ(::pwrite(fd, block.data(), block.size(), at), static_cast<ssize_t>(block.size())) << name;
    // Sets the exact size, adding the hole after the last block.
    ASSERT_EQ(::ftruncate(fd, size), 0) << name;
    ASSERT_EQ(::close(fd), 0) << name;
}

void TempDirectory::MakeFile(const std::string& name, int64_t size, DosDateTime when, uint8_t attributes) const
{
    {
        // The inner scope closes the stream before the date is set; a later flush would change the
        // modification time again.
        std::ofstream out(HostPath(name), std::ios::binary | std::ios::trunc);
        ASSERT_TRUE(out) << name;
        if (size > 0) {
            // One byte at the last position gives the full length: for size 10 it goes to offset
            // 9, and the bytes before it read as zero. Size 0 leaves the file empty.
            out.seekp(size - 1);
            out.put('x');
        }
    }
    // Opened by its bare name, so the work directory must still be current.
    auto handle = OpenFile(name, OpenAccess::Read);
    ASSERT_TRUE(handle.ok()) << name;
    ASSERT_TRUE(SetFileDateTime(handle.value(), when).ok()) << name;
    ASSERT_TRUE(CloseFile(handle.value()).ok());
    if (attributes != 0) {
        ASSERT_TRUE(SetFileAttributes(name, attributes).ok()) << name;
    }
}

void TempDirectory::MakeDirectory(const std::string& name) const
{
    // Creates missing parents too and accepts a directory that already exists.
    std::filesystem::create_directories(HostPath(name));
}

int64_t TempDirectory::ModifiedSeconds(const std::string& name) const
{
    struct stat st {};
    // A file that cannot be examined gives -1, here and in ModifiedNanoseconds.
    if (stat(HostPath(name).c_str(), &st) != 0)
        return -1;
    return st.st_mtim.tv_sec;
}

long TempDirectory::ModifiedNanoseconds(const std::string& name) const
{
    struct stat st {};
    if (stat(HostPath(name).c_str(), &st) != 0)
        return -1;
    return st.st_mtim.tv_nsec;
}

}
