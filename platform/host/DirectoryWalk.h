#pragma once
// The directories a run over a tree visits: the one it starts in, then each below it depth first,
// the subdirectories of each in the byte order of their names (as find walks sorted names). Every
// directory is held open while the walk is below it, reached from its parent's descriptor with no
// link followed, so a link put in a directory's place is never entered.
#include "DosResult.h"
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace zarvo {

// Whether the walk enters directories of other file systems than the one it starts on.
enum class DeviceRule { StayOnOne, CrossDevices };

struct DirectoryIdentity {
    dev_t device {};
    ino_t inode {};
    bool operator==(const DirectoryIdentity&) const = default;
};

// A directory to visit, held open by the walk.
struct WalkedDirectory {
    std::string hostPath; // the start's resolved path, then the names below it
    std::string relative; // the names below the start joined by '/'; empty for the start
    DirectoryIdentity identity;
};

enum class PassOver {
    Unreadable, // it cannot be opened, read or searched: `error` says why
    OtherDevice, // it lies on another file system, and the walk stays on one
    Loop, // it is a directory above it again (a bind mount): `above` names that one
};

// A directory below the start that is not visited, nor anything below it.
struct PassedOver {
    PassOver why { PassOver::Unreadable };
    std::string relative;
    DosError error { DosError::None };
    std::string above; // Loop: the relative path of the directory it repeats
};

using WalkStep = Result<WalkedDirectory, PassedOver>;

class DirectoryWalk {
public:
    // Opens `directory` (a path as given; a link named by it is followed, as the kernel resolves
    // it), the first directory to visit.
    static DosResult<DirectoryWalk> Start(std::string_view directory, DeviceRule devices);

    DirectoryWalk() = default; // a walk of nothing
    DirectoryWalk(DirectoryWalk&& other) noexcept;
    DirectoryWalk& operator=(DirectoryWalk&& other) = delete;
    DirectoryWalk(const DirectoryWalk&) = delete;
    DirectoryWalk& operator=(const DirectoryWalk&) = delete;
    ~DirectoryWalk();

    // The start, then each directory below it in turn, or one passed over and why; none after
    // the last. A directory's subdirectories are read when the step after it is asked for.
    std::optional<WalkStep> Next();

private:
    struct Level {
        int fd { -1 };
        WalkedDirectory directory;
        std::optional<std::vector<std::string>> below; // read on the way down
        size_t next { 0 };
    };

    DirectoryWalk(DeviceRule devices, Level start);
    // The subdirectory `name` of the deepest level held; none where the name holds no
    // directory any more (a link or a file took its place).
    std::optional<WalkStep> Descend(const std::string& name);
    std::optional<PassedOver> Refusal(const struct stat& found, const std::string& relative) const;

    DeviceRule m_devices { DeviceRule::StayOnOne };
    dev_t m_device {};
    std::vector<Level> m_levels;
    bool m_started { false };
};

// Whether the working directory is `identity`: a directory entered by its path after the walk
// found it is still the one found. NotAsListed when it is another.
DosStatus CheckWorkingDirectory(const DirectoryIdentity& identity);

}
