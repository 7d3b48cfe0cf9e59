#include "TempDirectory.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/DosHandles.h"
#include "HostFault.h"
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
    if (getcwd(buffer, sizeof buffer))
        m_oldWorkingDirectory = buffer;
    char pattern[] = "/tmp/zarvo-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    m_root = made;
    m_path = m_root + "/work";
    std::filesystem::create_directories(m_path);
    std::filesystem::create_directories(ConfigPath());
    setenv("XDG_CONFIG_HOME", ConfigPath().c_str(), 1);
    if (chdir(m_path.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    (void)EndHostFault();
    if (!InitialiseDrives().ok())
        throw std::runtime_error("InitialiseDrives failed");
}

TempDirectory::~TempDirectory()
{
    (void)EndHostFault();
    if (!m_oldWorkingDirectory.empty() && chdir(m_oldWorkingDirectory.c_str()) != 0)
        perror("chdir");
    std::error_code ignored;
    // Read-only files and directories must not stop the clean-up.
    for (auto& entry : std::filesystem::recursive_directory_iterator(m_root, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
            std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_root, ignored);
}

void TempDirectory::MakeFile(const std::string& name, int64_t size, DosDateTime when, uint8_t attributes) const
{
    {
        std::ofstream out(HostPath(name), std::ios::binary | std::ios::trunc);
        ASSERT_TRUE(out) << name;
        if (size > 0) {
            out.seekp(size - 1);
            out.put('x');
        }
    }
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
    std::filesystem::create_directories(HostPath(name));
}

int64_t TempDirectory::ModifiedSeconds(const std::string& name) const
{
    struct stat st {};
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
