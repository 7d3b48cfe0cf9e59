#include "ResolveDestination.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "platform/host/HostPaths.h"
#include <cctype>

namespace zarvo {

namespace {

bool HasDrive(const std::string& text)
{
    return text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
}

bool IsDriveOnly(const std::string& text)
{
    return HasDrive(text) && (text.size() == 2 || (text.size() == 3 && text[2] == '\\'));
}

bool IsDirectory(const std::string& dosPath)
{
    auto attributes = GetFileAttributes(dosPath);
    return attributes.ok() && (attributes.value() & AttrDirectory);
}

// The directory that would hold the one entry's new file.
std::string HoldingDirectory(const std::string& typed)
{
    size_t cut = typed.rfind('\\');
    if (cut == std::string::npos)
        return typed.substr(0, 2); // "a:new.txt": the drive's current directory
    std::string directory = typed.substr(0, cut);
    if (directory.empty() || (HasDrive(directory) && directory.size() == 2))
        directory += '\\'; // a root: "\new" and "c:\new" test the root
    return directory;
}

// A text ending in a separator names a directory, and "." and ".." name directories that exist
// or, at a root, nothing: none of them is a new file.
bool NamesNoNewFile(const std::string& typed)
{
    const size_t cut = typed.find_last_of("\\/");
    const std::string name = cut != std::string::npos ? typed.substr(cut + 1) : typed.substr(HasDrive(typed) ? 2 : 0);
    return name.empty() || name == "." || name == "..";
}

std::string Completed(const std::string& typed, const std::string& curDir)
{
    if (HasDrive(typed))
        return typed;
    if (!typed.empty() && typed[0] == '\\')
        return curDir.substr(0, 2) + typed; // the root of the current drive
    if (typed.size() >= 3 && typed[2] == '\\')
        return typed; // "..\temp" stays as typed
    return curDir + "\\" + typed;
}

}

DosResult<std::string> DosPathOfHostDestination(const std::string& hostPath)
{
    auto dos = DosPathOfHost(hostPath);
    if (dos.ok())
        return dos;
    auto directory = DosPathOfHost(ParentHostPath(hostPath));
    if (!directory.ok())
        return dos.error();
    std::string joined = directory.value();
    if (joined.back() != '\\')
        joined += '\\';
    return joined + std::string(HostBaseName(hostPath));
}

DestinationUse ResolveDestination(std::string& destination, int count, FileOpMode& mode, const std::string& curDir)
{
    // A drive alone is its root, never its current directory: the line showed the one while the
    // copy reached the other.
    const std::string typed = IsDriveOnly(destination) ? destination.substr(0, 2) + "\\" : destination;
    destination = Completed(typed, curDir);
    if (typed.empty() || typed.find_first_of("*?") != std::string::npos)
        return DestinationUse::Unusable;
    // A colon other than the drive's would end up in the new file's name ("a:b:" creates "b:").
    if (typed.find(':', HasDrive(typed) ? 2 : 0) != std::string::npos)
        return DestinationUse::Unusable;
    if (IsDirectory(typed))
        return DestinationUse::Usable;
    if (IsDriveOnly(typed))
        return DestinationUse::Unusable; // a drive that is not there: a present one is a directory
    if (count > 1)
        return DestinationUse::Unusable; // several files need an existing directory
    if (NamesNoNewFile(typed))
        return DestinationUse::Unusable;
    if (!HasDrive(typed) && typed.find('\\') == std::string::npos) {
        mode |= ModeDestIsFile;
        return DestinationUse::Usable;
    }
    if (!IsDirectory(HoldingDirectory(typed)))
        return DestinationUse::Unusable;
    mode |= ModeDestIsFile;
    return DestinationUse::Usable;
}

}
