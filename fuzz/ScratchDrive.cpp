#include "ScratchDrive.h"
#include "FuzzSupport.h"
#include "platform/dos/DosDrives.h"
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace zarvo::fuzz {

ScratchDrive::ScratchDrive()
{
    namespace fs = std::filesystem;
    // Memory where the machine has it: a run makes and removes a directory of files per input.
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/zarvo-fuzz-XXXXXX";
    FUZZ_REQUIRE(mkdtemp(pattern.data()) != nullptr);
    const std::string root = pattern;
    m_work = root + "/drive/work";
    fs::create_directories(m_work);
    fs::create_directories(root + "/config/zarvo/dosdevices");
    fs::create_symlink(root + "/drive", root + "/config/zarvo/dosdevices/d:");
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    fs::current_path(m_work);
    FUZZ_REQUIRE(InitialiseDrives().ok());
    FUZZ_REQUIRE(ChangeDirectoryToHost(m_work).ok());
}

const ScratchDrive& ScratchDrive::Get()
{
    // Removed at exit, with whatever the last input left in it.
    static ScratchDrive drive;
    static const struct Remover {
        ~Remover() { std::filesystem::remove_all(std::filesystem::path(drive.Work()).parent_path().parent_path()); }
    } remover;
    return drive;
}

}
