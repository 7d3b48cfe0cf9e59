/*
 * Appends a 16-byte trailer to the resource data and later verifies it. Both directions share one
 * layout: the magic in bytes 0 to 7, the data length at 8 and the CRC-32 at 12, both
 * little-endian.
 */
#include "ModuleSeal.h"
#include "base/ByteOrder.h"
#include <algorithm>
#include <array>

namespace zarvo::resources {

namespace {

constexpr std::array<uint8_t, 8> Magic { 'Z', 'A', 'R', 'V', 'O', '1', 0, 1 };

constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table {};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Eight shifts work one byte through the reflected polynomial, so that Crc32 needs a
        // single lookup per byte.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto CrcTable = MakeCrcTable();

}

uint32_t Crc32(std::span<const uint8_t> bytes)
{
    uint32_t c = 0xffffffffu;
    for (uint8_t b : bytes)
        c = CrcTable[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::vector<uint8_t> SealModule(std::span<const uint8_t> data)
{
    std::vector<uint8_t> out(data.begin(), data.end());
    out.insert(out.end(), Magic.begin(), Magic.end());
    bytes::AppendLe32(out, static_cast<uint32_t>(data.size()));
    bytes::AppendLe32(out, Crc32(data));
    return out;
}

Result<size_t, std::string> CheckSeal(std::span<const uint8_t> module)
{
    // The size test must come first: with fewer than 16 bytes, end() - SealSize would point before
    // the start.
    if (module.size() < SealSize || !std::equal(Magic.begin(), Magic.end(), module.end() - SealSize))
        return std::string("it has no Zarvo seal at its end (cut short, or not a Zarvo resource module)");
    const auto seal = module.last(SealSize);
    const size_t length = bytes::ReadLe32(seal, 8);
    // Comparing the length before the checksum also keeps first(length) below within the module.
    if (length != module.size() - SealSize)
        return std::string("its length does not match its seal (cut short or extended)");
    if (Crc32(module.first(length)) != bytes::ReadLe32(seal, 12))
        return std::string("its checksum does not match its seal (damaged)");
    return length;
}

}
