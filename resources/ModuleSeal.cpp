#include "ModuleSeal.h"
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
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto CrcTable = MakeCrcTable();

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t Get32(std::span<const uint8_t> in)
{
    return in[0] | uint32_t { in[1] } << 8 | uint32_t { in[2] } << 16 | uint32_t { in[3] } << 24;
}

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
    Put32(out, static_cast<uint32_t>(data.size()));
    Put32(out, Crc32(data));
    return out;
}

SealCheck CheckSeal(std::span<const uint8_t> module)
{
    SealCheck check;
    if (module.size() < SealSize || !std::equal(Magic.begin(), Magic.end(), module.end() - SealSize)) {
        check.problem = "it has no Zarvo seal at its end (cut short, or not a Zarvo resource module)";
        return check;
    }
    const auto seal = module.last(SealSize);
    const size_t length = Get32(seal.subspan(8, 4));
    if (length != module.size() - SealSize) {
        check.problem = "its length does not match its seal (cut short or extended)";
        return check;
    }
    if (Crc32(module.first(length)) != Get32(seal.subspan(12, 4))) {
        check.problem = "its checksum does not match its seal (damaged)";
        return check;
    }
    check.dataSize = length;
    return check;
}

}
