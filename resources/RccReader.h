#pragma once
// Reading a Qt binary resource file (rcc --binary) without the toolkit, so that the command line
// starts without loading it. All numbers are big-endian:
//   header  "qres", version (1 to 3), tree offset, data offset, names offset, and from version 3
//           the flags of the whole file (u32 each);
//   tree    nodes of 14 bytes (22 from version 2, with the last-modified time): name offset (u32),
//           flags (u16), then for a directory the child count and the index of the first child
//           (u32 each), for a file territory and language (u16 each) and its data offset (u32);
//           node 0 is the root;
//   names   u16 length, u32 hash, the name in UTF-16;
//   data    u32 length, the bytes.
// Only raw entries are read: a compressed one is refused, never handed out as it stands.
// Every offset and length is checked against the size of the file before a byte is read.
#include "base/Result.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zarvo::resources {

// The node flags.
constexpr uint16_t RccZlib = 0x01;
constexpr uint16_t RccDirectory = 0x02;
constexpr uint16_t RccZstd = 0x04;

class RccReader {
public:
    // `file` stays the caller's and must outlive the reader. Fails, saying why, when the header
    // does not hold.
    static Result<RccReader, std::string> Open(std::span<const uint8_t> file);

    uint32_t version() const { return m_version; }

    // The bytes of a file (inside the file's bytes) by its path below the root, components
    // separated by '/': "pictures/Page.bmp". Fails unless it is there and stored raw.
    Result<std::span<const uint8_t>, std::string> Find(std::string_view path) const;

private:
    struct Node {
        uint16_t flags { 0 };
        uint32_t nameOffset { 0 };
        uint32_t childCount { 0 }; // directory
        uint32_t firstChild { 0 }; // directory
        uint32_t dataOffset { 0 }; // file
    };
    friend class Result<RccReader, std::string>;

    RccReader() = default;
    size_t NodeSize() const;
    Result<Node, std::string> ReadNode(uint64_t index) const;
    Result<Node, std::string> FindChild(const Node& directory, std::string_view name) const;
    Result<std::string, std::string> ReadName(const Node& node) const;

    std::span<const uint8_t> m_file;
    uint32_t m_version { 0 };
    uint32_t m_treeOffset { 0 };
    uint32_t m_dataOffset { 0 };
    uint32_t m_namesOffset { 0 };
};

}
