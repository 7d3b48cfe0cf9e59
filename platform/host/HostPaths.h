#pragma once
// Plain text operations on absolute host paths; nothing here touches the file system.
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

std::string JoinHostPath(std::string_view directory, std::string_view name);
// "/a/b" -> "/a"; "/" stays "/".
std::string ParentHostPath(std::string_view path);
// `path` is `root` or lies below it, compared by whole components.
bool IsHostPathUnder(std::string_view path, std::string_view root);
// The last component of a host path, whole: the file's title as messages and the caption show it.
std::string_view HostBaseName(std::string_view hostPath);
inline std::string GetFileTitle(std::string_view hostPath)
{
    return std::string(HostBaseName(hostPath));
}
// The non-empty parts of `path` between any of the separators.
std::vector<std::string_view> SplitPathComponents(std::string_view path, std::string_view separators);
// The components of `path` below `root` (which it must lie under).
std::vector<std::string> ComponentsBelow(std::string_view path, std::string_view root);

}
