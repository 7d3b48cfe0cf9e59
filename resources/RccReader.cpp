/*
 * Finds an entry in a Qt binary resource file by walking its tree one path component at a time,
 * and returns a view of the stored bytes. Open checks the header and the root node; names and data
 * are checked only when a lookup reaches them. Offsets are added in 64 bits and tested against the
 * file size before use, so a malformed file ends in an error text. The reader copies nothing from
 * the file and keeps no state between lookups.
 */
#include "RccReader.h"
#include "base/Utf8.h"
#include "base/ByteOrder.h"
#include <vector>

namespace zarvo::resources {

namespace {

constexpr size_t HeaderSize = 20; // magic, version and the three offsets
constexpr size_t HeaderSizeV3 = 24; // and the flags of the whole file
constexpr size_t NodeSizeV1 = 14;
constexpr size_t NodeSizeV2 = 22; // and the last-modified time
constexpr size_t NameHeaderSize = 6;
constexpr size_t DataHeaderSize = 4;

// [offset, offset + length) lies inside a file of `size` bytes; nothing here can overflow.
bool Inside(uint64_t offset, uint64_t length, size_t size)
{
    // The first test keeps size - offset from wrapping below zero. Adding offset and length
    // instead could wrap round and pass.
    return offset <= size && length <= size - offset;
}

bool IsHighSurrogate(uint32_t unit)
{
    return unit >= 0xd800 && unit < 0xdc00;
}

bool IsLowSurrogate(uint32_t unit)
{
    return unit >= 0xdc00 && unit < 0xe000;
}

// UTF-16 big-endian to UTF-8; a surrogate that does not pair up reads as U+FFFD.
std::string Utf16ToUtf8(std::span<const uint8_t> bytes)
{
    std::string out;
    // An odd last byte would be ignored; ReadName always passes an even number.
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        const uint32_t unit = bytes::ReadBe16(bytes, 2 * i);
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(bytes::ReadBe16(bytes, 2 * i + 2))) {
            // Each half of the pair carries 10 bits. D83D DE00 gives 0x10000 + (0x3d << 10) +
            // 0x200 = 0x1f600.
            AppendUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (bytes::ReadBe16(bytes, 2 * i + 2) - 0xdc00));
            // The low half has been used up with the high one and must not be read again as
            // unpaired.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, 0xfffd);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// Splits at '/' and drops empty parts, so "/pictures//Page.bmp" gives the same two components as
// "pictures/Page.bmp". The results are views into the path and live only as long as its
// characters.
std::vector<std::string_view> Components(std::string_view path)
{
    std::vector<std::string_view> components;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view component = path.substr(0, slash);
        if (!component.empty())
            components.push_back(component);
        // Without a further slash the whole rest was the component, and emptying the path ends the
        // loop.
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return components;
}

const std::string NotResourceFile = "it is not a Qt resource file";
// Serves as a marker as well as a text: FindChild returns it and Find compares against it to word
// a missing entry differently from a damaged file. Other errors must not use the same words.
constexpr std::string_view NoEntry = "no such entry";

}

Result<RccReader, std::string> RccReader::Open(std::span<const uint8_t> file)
{
    if (file.size() < HeaderSize)
        return NotResourceFile + " (too short for its header)";
    if (file[0] != 'q' || file[1] != 'r' || file[2] != 'e' || file[3] != 's')
        return NotResourceFile + " (it does not start with \"qres\")";
    RccReader reader;
    reader.m_file = file;
    reader.m_version = bytes::ReadBe32(file, 4);
    // The version decides the node size and the header length, so it is settled before either is
    // used.
    if (reader.m_version < 1 || reader.m_version > 3)
        return "its Qt resource format version " + std::to_string(reader.m_version) + " is not 1, 2 or 3";
    if (reader.m_version >= 3 && file.size() < HeaderSizeV3)
        return NotResourceFile + " (too short for its header)";
    reader.m_treeOffset = bytes::ReadBe32(file, 8);
    reader.m_dataOffset = bytes::ReadBe32(file, 12);
    reader.m_namesOffset = bytes::ReadBe32(file, 16);
    // The tree must have room for at least the root node.
    if (!Inside(reader.m_treeOffset, reader.NodeSize(), file.size()))
        return std::string("its resource tree lies past the end of the file");
    // Only the start can be tested here, with length 0, because the header gives no sizes;
    // ReadName and Find test the individual pieces.
    if (!Inside(reader.m_dataOffset, 0, file.size()))
        return std::string("its resource data lies past the end of the file");
    if (!Inside(reader.m_namesOffset, 0, file.size()))
        return std::string("its resource names lie past the end of the file");
    const Node root = TRY(reader.ReadNode(0));
    if (!(root.flags & RccDirectory))
        return std::string("its resource tree has no root directory");
    return reader;
}

size_t RccReader::NodeSize() const
{
    return m_version >= 2 ? NodeSizeV2 : NodeSizeV1;
}

Result<RccReader::Node, std::string> RccReader::ReadNode(uint64_t index) const
{
    // A 64-bit index cannot overflow here: firstChild + i stays below 2^33, and times 22 below
    // 2^38. In version 2, node 3 starts 66 bytes into the tree.
    const uint64_t at = m_treeOffset + index * NodeSize();
    if (!Inside(at, NodeSize(), m_file.size()))
        return std::string("its resource tree reaches past the end of the file");
    Node node;
    node.nameOffset = bytes::ReadBe32(m_file, at);
    node.flags = static_cast<uint16_t>(bytes::ReadBe16(m_file, at + 4));
    // The same ten bytes after the flags' offset differ in meaning by node kind, so the fields of
    // the other kind stay 0.
    if (node.flags & RccDirectory) {
        node.childCount = bytes::ReadBe32(m_file, at + 6);
        node.firstChild = bytes::ReadBe32(m_file, at + 10);
    } else {
        node.dataOffset = bytes::ReadBe32(m_file, at + 10); // after territory and language
    }
    return node;
}

Result<std::string, std::string> RccReader::ReadName(const Node& node) const
{
    const uint64_t at = uint64_t { m_namesOffset } + node.nameOffset;
    // The order matters: the length is read from the name's header, so the header must be known to
    // lie in the file first. The length counts UTF-16 units, hence the factor 2.
    if (!Inside(at, NameHeaderSize, m_file.size())
        || !Inside(at + NameHeaderSize, 2 * uint64_t { bytes::ReadBe16(m_file, at) }, m_file.size()))
        return Failure { std::string("its resource names reach past the end of the file") };
    // Value and error are both strings here, which is why the error above is wrapped in Failure
    // and the name is returned plain.
    return Utf16ToUtf8(m_file.subspan(at + NameHeaderSize, 2 * size_t { bytes::ReadBe16(m_file, at) }));
}

Result<RccReader::Node, std::string> RccReader::FindChild(const Node& directory, std::string_view name) const
{
    // A child count past the end of the tree stops at the first node outside the file.
    for (uint64_t i = 0; i < directory.childCount; ++i) {
        // Children are consecutive nodes, searched one by one; the stored hash is not used. A node
        // or name that cannot be read ends the search with its error, even if a later child would
        // match.
        const Node child = TRY(ReadNode(uint64_t { directory.firstChild } + i));
        if (TRY(ReadName(child)) == name)
            return child;
    }
    return std::string(NoEntry);
}

Result<std::span<const uint8_t>, std::string> RccReader::Find(std::string_view path) const
{
    const std::string quoted = "\"" + std::string(path) + "\"";
    auto failLooking = [&](const std::string& problem) {
        return problem == NoEntry ? "it has no entry " + quoted : problem + " (looking for " + quoted + ")";
    };
    // Starts at the root and is replaced by the child for each component: "pictures/Page.bmp" goes
    // from the root to "pictures", then to "Page.bmp". An empty path stays at the root and is
    // refused below as a directory.
    Result<Node, std::string> current = ReadNode(0);
    for (const std::string_view component : Components(path)) {
        if (!current.ok())
            break;
        // A file in the middle of a path has no children, so the rest of the path cannot exist.
        if (!(current.value().flags & RccDirectory))
            return failLooking(std::string(NoEntry));
        current = FindChild(current.value(), component);
    }
    if (!current.ok())
        return failLooking(current.error());
    const Node& node = current.value();
    if (node.flags & RccDirectory)
        return "its entry " + quoted + " is a directory";
    if (node.flags & (RccZlib | RccZstd))
        return "its entry " + quoted + " is compressed with " + (node.flags & RccZlib ? "zlib" : "zstd")
            + "; only entries stored raw are read (rcc --no-compress)";
    const uint64_t at = uint64_t { m_dataOffset } + node.dataOffset;
    // As in ReadName, the length field must be inside the file before it is read to test the data
    // behind it.
    if (!Inside(at, DataHeaderSize, m_file.size())
        || !Inside(at + DataHeaderSize, bytes::ReadBe32(m_file, at), m_file.size()))
        return "its entry " + quoted + " has data past the end of the file";
    return m_file.subspan(at + DataHeaderSize, bytes::ReadBe32(m_file, at));
}

}
