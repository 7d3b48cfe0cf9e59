#pragma once
// Whole text files the user keeps (settings, defaults, backup), named by host path.
#include "DosResult.h"
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace zarvo {

// The temporary a replacement of `target` (a bare name) writes first: hidden, and of a form that no
// listing shows and no command touches.
std::string TemporaryNameFor(std::string_view targetName);
bool IsTemporaryName(std::string_view hostName);
// A new entry of that form in the directory of `directoryFd`, open for writing, never one that was
// there before. FileExists when every name tried was taken.
struct CreatedTemporary {
    int fd;
    std::string name;
};
DosResult<CreatedTemporary> CreateTemporaryFile(int directoryFd, std::string_view targetName, mode_t mode);

// A regular file (links followed) of at most `maxBytes`. Anything else is not read: a pipe or a
// device gives NotPlainFile, a larger file InvalidData at once.
enum class LinkAtName { Followed, Refused };
// `links` Refused: a link at the path's last name is NotPlainFile, never read through.
DosResult<std::string> ReadWholeFile(
    const std::string& hostPath, size_t maxBytes, LinkAtName links = LinkAtName::Followed);
// The same, of a regular file already open (and its status, as read on opening): read from where
// it stands. The caller keeps the descriptor.
DosResult<std::string> ReadOpenFile(int fd, const struct stat& status, size_t maxBytes);
// What the user pipes or names as input ("-": standard input), read to its end whatever it is
// (a file, a pipe, a terminal): at most `maxBytes`; more is InvalidData once that many were read.
DosResult<std::string> ReadInputStream(const std::string& hostPathOrDash, size_t maxBytes);
// Writes a temporary file beside the target and renames it over the target only when every byte
// was written; on failure the old file is as it was and no temporary is left. A target that is a
// link, not a regular file, or read-only is never written: NotPlainFile.
// What ReplaceFileAtomically would refuse before writing anything: NotPlainFile for a link, a
// non-regular or a read-only file in the target's place; else whether a file is there to replace.
DosResult<bool> CheckReplaceable(const std::string& hostPath);
DosStatus ReplaceFileAtomically(const std::string& hostPath, std::string_view bytes);
// $XDG_CONFIG_HOME/zarvo (default ~/.config/zarvo), created when missing: the Windows directory.
DosResult<std::string> WindowsDirectory();
// $XDG_STATE_HOME/zarvo (default ~/.local/state/zarvo), created 0700 when missing: the change
// journal's. A link or anything but a directory in its place is refused (NotPlainFile), and so
// is one of another user's (AccessDenied): the journal is never written where others lead it.
DosResult<std::string> StateDirectory();
// Removes the name (never what a link leads to); a name already gone counts as removed.
DosStatus RemoveHostFile(const std::string& hostPath);

}
