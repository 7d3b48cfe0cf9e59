#include "DosDrives.h"
#include "platform/host/HostCalls.h"
#include "platform/host/ConfigDirectory.h"
#include "HostDirectory.h"
#include "platform/host/SettledTimes.h"
#include "DosNames.h"
#include "DosPathResolution.h"
#include "DriveTable.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HostPaths.h"
#include "platform/host/HostProcess.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {

namespace {

// The working directory as the last check of the current drive's directory by its path found it:
// that path, and the directory's identity and times.
struct CheckedDirectory {
    std::string path;
    dev_t device {};
    ino_t inode {};
    timespec modified {};
    timespec changed {};
};

struct DriveState {
    std::vector<Drive> drives;
    char current { 0 };
    std::optional<CheckedDirectory> checked;
};

DriveState& State()
{
    static DriveState state;
    return state;
}

bool IsAccessibleDirectory(const std::string& path)
{
    struct stat st {};
    return host::Stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && host::Access(path.c_str(), R_OK | X_OK) == 0;
}

// "" where the kernel cannot resolve it.
std::string CanonicalPath(const std::string& path)
{
    auto real = RealHostPath(path);
    return real.ok() ? real.value() : std::string();
}

std::string WorkingDirectory()
{
    auto cwd = WorkingHostDirectory();
    return cwd.ok() ? cwd.value() : std::string();
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// `here`, the working directory's stat, shows it unchanged since the last check found `path` naming it.
bool IsCheckedDirectory(const std::string& path, const struct stat& here)
{
    const auto& checked = State().checked;
    return checked && checked->path == path && checked->device == here.st_dev && checked->inode == here.st_ino
        && SameTime(checked->modified, here.st_mtim) && SameTime(checked->changed, here.st_ctim);
}

// How CurrentHostDirectory makes sure that the drive's directory is still the working directory.
enum class WorkingCheck {
    // Its path names the working directory: notices the path renamed or moved away.
    ByPath,
    // The working directory is unchanged since a check by path found it: one stat, all that a
    // name resolved costs. A parent renamed since shows at the next check by path.
    ByLastCheck,
};

// `path` still names the process's working directory; `here` gets the working directory's stat.
bool IsWorkingDirectory(const std::string& path, WorkingCheck check, struct stat& here)
{
    timespec looked {};
    clock_gettime(CLOCK_REALTIME, &looked);
    if (host::Stat(".", &here) != 0)
        return false;
    if (check == WorkingCheck::ByLastCheck && IsCheckedDirectory(path, here))
        return true;
    struct stat st {};
    if (host::Stat(path.c_str(), &st) != 0 || st.st_dev != here.st_dev || st.st_ino != here.st_ino)
        return false;
    // Only times that any later change moves (a rename of the directory too) can stand for it.
    auto& checked = State().checked;
    if (TimesSettledBefore(here, looked))
        checked = CheckedDirectory { path, here.st_dev, here.st_ino, here.st_mtim, here.st_ctim };
    else
        checked.reset();
    return true;
}

// The drive whose root is the longest prefix of `path`.
Drive* DriveHolding(const std::string& path)
{
    Drive* best = nullptr;
    for (auto& drive : State().drives)
        if (IsHostPathUnder(path, drive.root) && (!best || drive.root.size() > best->root.size()))
            best = &drive;
    return best;
}

// Links c:, d:, ... in the dosdevices directory; with no such directory C: is the host root.
std::vector<Drive> ReadDriveMap()
{
    std::vector<Drive> drives;
    std::string map = ZarvoConfigDirectory() + "/dosdevices";
    auto listing = ListHostDirectory(map);
    if (!listing.ok()) {
        drives.push_back(Drive { 'C', "/", "/" });
        return drives;
    }
    for (const HostEntry& entry : listing.value()->Entries()) {
        std::string_view name = entry.hostName;
        if (entry.kind != EntryKind::Directory || name.size() != 2 || name[1] != ':'
            || !std::isalpha(static_cast<unsigned char>(name[0])))
            continue;
        std::string root = CanonicalPath(map + "/" + std::string(name));
        if (root.empty() || !IsAccessibleDirectory(root))
            continue;
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        drives.push_back(Drive { letter, root, root });
    }
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return drives;
}

// The current drive's directory, following the process if it was moved behind our back.
// `seen` gets the directory's stat when it is still where it was.
std::string CurrentHostDirectory(WorkingCheck check = WorkingCheck::ByPath, std::optional<struct stat>* seen = nullptr)
{
    Drive* drive = FindDrive(State().current);
    struct stat st {};
    if (drive && IsWorkingDirectory(drive->directory, check, st)) {
        if (seen)
            *seen = st;
        return drive->directory;
    }
    std::string cwd = WorkingDirectory();
    if (Drive* holder = DriveHolding(cwd)) {
        holder->directory = cwd;
        State().current = holder->letter;
    }
    return cwd;
}

enum class PathPlace { Within, Last };

// The name `component` shows in `directory`. A directory that can be passed through but not read
// still has its path shown: there the component shows its name on its own, as no other entry
// can be seen to hold it. A last component that does not exist shows its name on its own too.
DosResult<std::string> ShownNameIn(const std::string& directory, const std::string& component, PathPlace place)
{
    auto listing = ListHostDirectory(directory);
    if (!listing.ok() && listing.error() == DosError::AccessDenied)
        return ShownDosName(component);
    if (!listing.ok())
        return listing.error();
    if (const HostEntry* found = listing.value()->FindHostName(component))
        return std::string(found->ShownName());
    if (place == PathPlace::Within)
        return DosError::PathNotFound;
    return ShownDosName(component);
}

DosStatus EnterDirectory(Drive& drive, const std::string& directory)
{
    if (host::ChDir(directory.c_str()) != 0) {
        DosError error = LastHostError();
        return error == DosError::FileNotFound ? DosError::PathNotFound : error;
    }
    drive.directory = directory;
    State().current = drive.letter;
    return {};
}

}

Drive* FindDrive(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    for (auto& drive : State().drives)
        if (drive.letter == letter)
            return &drive;
    return nullptr;
}

std::string DirectoryOfDrive(Drive& drive, std::optional<struct stat>* seen)
{
    return drive.letter == State().current ? CurrentHostDirectory(WorkingCheck::ByLastCheck, seen) : drive.directory;
}

char CurrentDriveLetter()
{
    return State().current;
}

DosStatus InitialiseDrives()
{
    DriveState& state = State();
    state.drives = ReadDriveMap();
    state.current = 0;
    state.checked.reset();
    if (state.drives.empty())
        return DosError::InvalidDrive;
    std::string cwd = WorkingDirectory();
    Drive* start = cwd.empty() ? nullptr : DriveHolding(cwd);
    if (!start) {
        // The working directory lies on no drive: start at the root of the first one.
        return EnterDirectory(state.drives.front(), state.drives.front().root);
    }
    start->directory = cwd;
    state.current = start->letter;
    return {};
}

std::vector<char> AvailableDrives()
{
    std::vector<char> letters;
    for (const auto& drive : State().drives)
        if (IsAccessibleDirectory(drive.root))
            letters.push_back(drive.letter);
    return letters;
}

char CurrentDrive()
{
    return State().current;
}

DosStatus SetCurrentDrive(char letter)
{
    Drive* drive = FindDrive(letter);
    if (!drive)
        return DosError::InvalidDrive;
    if (drive->letter == State().current)
        return {};
    if (EnterDirectory(*drive, drive->directory).ok())
        return {};
    // Its directory went away meanwhile: the drive's root it is, as after a fresh start.
    DosStatus atRoot = EnterDirectory(*drive, drive->root);
    return atRoot.ok() ? atRoot : DosStatus(DosError::InvalidDrive);
}

DosResult<std::string> CurrentDirectory()
{
    if (!FindDrive(State().current))
        return DosError::InvalidDrive;
    return DosPathOfHost(CurrentHostDirectory());
}

DosStatus ChangeDirectory(std::string_view dosPath)
{
    auto resolved = ResolveDosPath(dosPath);
    if (!resolved.ok())
        return resolved.error();
    const ResolvedDosPath& target = resolved.value();
    if (!target.exists || target.kind != EntryKind::Directory)
        return DosError::PathNotFound;
    Drive* drive = FindDrive(target.drive);
    if (target.drive == State().current)
        return EnterDirectory(*drive, target.hostPath);
    // As under DOS, naming another drive changes that drive's directory, not the current drive.
    if (!IsAccessibleDirectory(target.hostPath))
        return DosError::AccessDenied;
    drive->directory = target.hostPath;
    return {};
}

DosStatus ChangeDirectoryToHost(std::string_view hostPath)
{
    if (hostPath.empty())
        return DosError::PathNotFound;
    // The kernel's meaning, not the text's: "hop/.." is the parent of hop's target. Drive roots
    // are resolved too, so the drive is found on the resolved path.
    auto resolved
        = RealHostPath(hostPath[0] == '/' ? std::string(hostPath) : JoinHostPath(CurrentHostDirectory(), hostPath));
    if (!resolved.ok())
        return resolved.error() == DosError::FileNotFound ? DosError::PathNotFound : resolved.error();
    const std::string& path = resolved.value();
    struct stat st {};
    if (host::Stat(path.c_str(), &st) != 0)
        return LastHostError();
    if (!S_ISDIR(st.st_mode))
        return DosError::PathNotFound;
    Drive* drive = DriveHolding(path);
    if (!drive)
        return DosError::InvalidDrive;
    return EnterDirectory(*drive, path);
}

DosResult<std::string> HostPathOf(std::string_view dosPath)
{
    auto resolved = ResolveDosPath(dosPath);
    if (!resolved.ok())
        return resolved.error();
    return resolved.value().hostPath;
}

DosResult<std::string> DosPathOfHost(std::string_view hostPath)
{
    if (hostPath.empty())
        return DosError::PathNotFound;
    std::string path = hostPath[0] == '/' ? std::string(hostPath) : JoinHostPath(CurrentHostDirectory(), hostPath);
    // The kernel's path: "link/.." is the parent of the link's target. A last component that
    // does not exist yet is kept as given, below its resolved directory.
    std::string real = CanonicalPath(path);
    if (real.empty()) {
        std::string parent = CanonicalPath(ParentHostPath(path));
        if (parent.empty())
            return DosError::PathNotFound;
        real = JoinHostPath(parent, HostBaseName(path));
    }
    path = real;
    Drive* drive = DriveHolding(path);
    if (!drive)
        return DosError::PathNotFound;
    std::string dosPath { drive->letter, ':', '\\' };
    std::string directory = drive->root;
    auto components = ComponentsBelow(path, drive->root);
    for (size_t i = 0; i < components.size(); ++i) {
        const std::string& component = components[i];
        if (i > 0)
            dosPath.push_back('\\');
        auto place = i + 1 == components.size() ? PathPlace::Last : PathPlace::Within;
        auto shown = ShownNameIn(directory, component, place);
        if (!shown.ok())
            return shown.error();
        dosPath += shown.value();
        directory = JoinHostPath(directory, component);
    }
    return dosPath;
}

}
