#pragma once
// The title of a file: the last component of its host path, whole.
#include <string>
#include <string_view>

namespace zarvo {

inline std::string GetFileTitle(std::string_view hostPath)
{
    auto slash = hostPath.find_last_of('/');
    return std::string(slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1));
}

}
