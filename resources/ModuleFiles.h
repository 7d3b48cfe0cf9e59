#pragma once
// Reading a whole file into bytes, for the build tools of the module.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::resources {

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

}
