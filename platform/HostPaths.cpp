/*
 * Joins, splits and compares host paths purely as text: nothing is looked up, and "..", links and
 * doubled slashes are not resolved.
 */
#include "HostPaths.h"

namespace zarvo {

std::string JoinHostPath(std::string_view directory, std::string_view name)
{
    std::string joined(directory);
    if (joined.empty() || joined.back() != '/')
        joined.push_back('/');
    joined.append(name);
    return joined;
}

// "/a/b" gives "/a"; both "/a" and a name without a slash give "/".
std::string ParentHostPath(std::string_view path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

bool IsHostPathUnder(std::string_view path, std::string_view root)
{
    if (root == "/")
        return !path.empty() && path[0] == '/';
    if (path.substr(0, root.size()) != root)
        return false;
    // The character after the root must be a slash, so "/a/bc" is not under "/a/b".
    return path.size() == root.size() || path[root.size()] == '/';
}

// `path` must lie under `root`, which is not checked here. Empty components are dropped:
// "/a/b//c/" below "/a" gives "b" and "c".
std::vector<std::string> ComponentsBelow(std::string_view path, std::string_view root)
{
    std::vector<std::string> components;
    std::string_view rest = path.substr(root == "/" ? 0 : root.size());
    size_t pos = 0;
    while (pos < rest.size()) {
        size_t slash = rest.find('/', pos);
        if (slash == std::string_view::npos)
            slash = rest.size();
        if (slash > pos)
            components.emplace_back(rest.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return components;
}

std::string_view HostBaseName(std::string_view hostPath)
{
    size_t slash = hostPath.rfind('/');
    return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

}
