#pragma once
// The seal after the resource data of zarvo1.rcc: a magic, the length of the data before it and
// its CRC-32. A cut, extended or damaged module is refused before a byte of it is parsed: the
// reader catches offsets that leave the file, the seal also a changed text or pixel.
#include "base/Result.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarvo::resources {

constexpr size_t SealSize = 16;
// The most a module file (or one of its parts, for the build tools) is read to; the module as
// built is some 16 KB. A larger file is refused without being read.
constexpr size_t MaxModuleBytes = 512 * 1024;

uint32_t Crc32(std::span<const uint8_t> bytes);

// The data with its seal appended.
std::vector<uint8_t> SealModule(std::span<const uint8_t> data);

// The size of the resource data, the first bytes of the module, when the seal holds; else why not.
Result<size_t, std::string> CheckSeal(std::span<const uint8_t> module);

}
