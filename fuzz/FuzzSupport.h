#pragma once
// What the fuzz targets share: a broken property stops the run at once and names itself, and the
// input is taken apart into the pieces a target feeds to the code.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::fuzz {

[[noreturn]] inline void Broken(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    __builtin_trap();
}

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

// The pieces between separators; a separator at the end gives an empty last piece.
inline std::vector<std::string> Split(std::string_view text, char separator, size_t maxPieces)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (pieces.size() < maxPieces) {
        size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

}

// Like assert, but kept in every build: the fuzzer reports the input that breaks it.
#define FUZZ_REQUIRE(condition) ((condition) ? (void)0 : ::zarvo::fuzz::Broken(#condition, __FILE__, __LINE__))
