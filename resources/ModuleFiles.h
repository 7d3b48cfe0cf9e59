#pragma once
// Reading a whole file into bytes, for the build tools and for loading the module.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo::resources {

struct FileBytes {
    std::vector<uint8_t> bytes;
    std::string problem; // the system's reason when the file cannot be read; empty when read
    bool ok() const { return problem.empty(); }
};

FileBytes ReadFileBytes(const std::string& path);

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

}
