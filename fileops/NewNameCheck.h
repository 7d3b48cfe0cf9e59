#pragma once
// A new name typed for Rename: one name in the current directory, nothing else.
#include <string_view>

namespace zarvo {

// False for a name holding a drive or directory part ('\', '/', ':'), a wildcard, or "..":
// such a name would move the file elsewhere, or give it a name no mask reaches.
bool IsPlainNewName(std::string_view name);

}
