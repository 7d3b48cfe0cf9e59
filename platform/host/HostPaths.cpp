/*
 * Works on '/'-separated paths as plain strings. Nothing is normalised: ".", ".." and doubled
 * slashes are taken as written, so two spellings of one place compare as different.
 */
#include "HostPaths.h"

namespace zarvo {

std::string JoinHostPath(std::string_view directory, std::string_view name)
{
    std::string joined(directory);
    // An empty directory gets the slash too: "" and "a" join to "/a".
    if (joined.empty() || joined.back() != '/')
        joined.push_back('/');
    joined.append(name);
    return joined;
}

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
    // A matching prefix is not enough: "/a/bc" starts with "/a/b", but the next character is 'c',
    // not '/', so it lies outside.
    return path.size() == root.size() || path[root.size()] == '/';
}

std::vector<std::string_view> SplitPathComponents(std::string_view path, std::string_view separators)
{
    std::vector<std::string_view> components;
    size_t pos = 0;
    while (pos < path.size()) {
        size_t end = path.find_first_of(separators, pos);
        if (end == std::string_view::npos)
            end = path.size();
        // Two separators in a row give end == pos and no component, so "/a//b" yields "a" and "b".
        if (end > pos)
            components.push_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    return components;
}

std::vector<std::string> ComponentsBelow(std::string_view path, std::string_view root)
{
    // For "/a/b" below "/a" this splits "/b", whose leading slash adds no component. For the root
    // "/" nothing is cut.
    auto below = SplitPathComponents(path.substr(root == "/" ? 0 : root.size()), "/");
    return { below.begin(), below.end() };
}

std::string_view HostBaseName(std::string_view hostPath)
{
    size_t slash = hostPath.rfind('/');
    return slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
}

}
