/*
 * Turns a DOS path into a host path by walking it one component at a time, from a drive's root or
 * its current directory. Each lookup matches the typed name in the directory reached so far, and
 * the host name found there is joined to the path for the next step. A missing directory on the
 * way ends the walk with an error, while a missing last component is kept as typed. The result's
 * fields are rewritten by each lookup, so after the loop they describe the last name looked up.
 */
#include "DosPathResolution.h"
#include "platform/host/HostCalls.h"
#include "DriveTable.h"
#include "platform/host/HostPaths.h"
#include <cctype>
#include <climits>
#include <optional>
#include <sys/stat.h>

namespace zarvo {

namespace {

// Splits a DOS path's components at '\' (and '/', which DOS accepted too), dropping empty ones.
std::vector<std::string_view> DosComponents(std::string_view path)
{
    return SplitPathComponents(path, "\\/");
}

struct FoundEntry {
    std::string hostName;
    EntryKind kind;
};

// A failed stat, whatever its reason, and anything but a regular file or directory both count as
// no entry.
std::optional<FoundEntry> EntryByHostName(const std::string& directory, std::string_view name)
{
    struct stat st {};
    if (host::Stat(JoinHostPath(directory, name).c_str(), &st) != 0)
        return std::nullopt;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FoundEntry { std::string(name), S_ISDIR(st.st_mode) ? EntryKind::Directory : EntryKind::File };
}

// The entry a typed name stands for in a host directory, read afresh.
DosResult<std::optional<FoundEntry>> FindEntry(const std::string& directory, std::string_view typed)
{
    auto listing = ListHostDirectory(directory);
    if (!listing.ok()) {
        // A directory that may be passed but not read: only the exact host name can be found.
        if (listing.error() != DosError::AccessDenied)
            return listing.error();
        return EntryByHostName(directory, typed);
    }
    const HostEntry* entry = listing.value()->ResolveTypedName(typed);
    if (!entry)
        return std::optional<FoundEntry>();
    return std::optional<FoundEntry>(FoundEntry { std::string(entry->hostName), entry->kind });
}

}

DosResult<ResolvedDosPath> ResolveDosPath(std::string_view dosPath)
{
    if (dosPath.empty())
        return DosError::PathNotFound;
    // PATH_MAX counts the terminating null, so a path of exactly that length is already too long.
    if (dosPath.size() >= PATH_MAX)
        return DosError::NameTooLong;
    ResolvedDosPath resolved;
    resolved.drive = CurrentDriveLetter();
    // "c:foo" selects drive C and leaves "foo", which then starts from that drive's current
    // directory.
    if (dosPath.size() >= 2 && dosPath[1] == ':' && std::isalpha(static_cast<unsigned char>(dosPath[0]))) {
        resolved.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dosPath[0])));
        dosPath.remove_prefix(2);
    }
    Drive* drive = FindDrive(resolved.drive);
    if (!drive)
        return DosError::InvalidDrive;
    bool fromRoot = !dosPath.empty() && (dosPath[0] == '\\' || dosPath[0] == '/');
    // The working directory's stat, while `path` is the working directory: its names are looked
    // up through ".", as a directory search lists them.
    std::optional<struct stat> seen;
    std::string path = fromRoot ? drive->root : DirectoryOfDrive(*drive, &seen);
    auto components = DosComponents(dosPath);
    resolved.exists = true;
    resolved.kind = EntryKind::Directory;
    for (size_t i = 0; i < components.size(); ++i) {
        std::string_view component = components[i];
        bool last = i + 1 == components.size();
        if (component.size() > NAME_MAX)
            return DosError::NameTooLong;
        if (component == ".")
            continue;
        if (component == "..") {
            // At the drive's root ".." is an error, so the walk cannot climb above it this way.
            if (path == drive->root || path == "/")
                return DosError::PathNotFound;
            path = ParentHostPath(path);
            // The path has left the working directory, so "." would now list the wrong one.
            seen.reset();
            continue;
        }
        bool inWorkingDirectory = seen.has_value();
        auto found = FindEntry(inWorkingDirectory ? std::string(".") : path, component);
        seen.reset();
        if (!found.ok())
            return found.error();
        const std::optional<FoundEntry>& entry = found.value();
        if (!last && (!entry || entry->kind != EntryKind::Directory))
            return DosError::PathNotFound;
        resolved.directory = path;
        resolved.typedName = std::string(component);
        resolved.exists = entry.has_value();
        resolved.kind = entry ? entry->kind : EntryKind::File;
        std::string_view name = entry ? std::string_view(entry->hostName) : component;
        path = JoinHostPath(path, name);
        // For "/d/work/a.txt" found through ".", 13 - 5 = 8, the index where "a.txt" begins.
        resolved.workingNameAt = inWorkingDirectory ? path.size() - name.size() : 0;
    }
    // After "A\B\.." the fields still describe B, so the last component is tested too, not just an
    // empty typedName.
    if (resolved.typedName.empty() || components.empty() || components.back() == "." || components.back() == "..") {
        // The path ends in a directory: the directory itself is what it names.
        resolved.directory = ParentHostPath(path);
        resolved.typedName.clear();
        resolved.workingNameAt = 0;
        resolved.exists = true;
        resolved.kind = EntryKind::Directory;
    }
    // Checked again because the drive's directory and the host names can make the path longer than
    // what was typed.
    if (path.size() >= PATH_MAX)
        return DosError::NameTooLong;
    resolved.hostPath = path;
    return resolved;
}

}
