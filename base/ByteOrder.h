#pragma once
// Integers stored in a byte buffer, little- or big-endian, whatever the host's order. Bytes are
// any contiguous range of char or uint8_t; the caller checks that the bytes are there.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarvo::bytes {

template <typename Bytes> constexpr uint32_t ByteAt(const Bytes& in, size_t at)
{
    return static_cast<uint8_t>(in[at]);
}

template <typename Bytes> constexpr uint16_t ReadLe16(const Bytes& in, size_t at)
{
    return static_cast<uint16_t>(ByteAt(in, at) | ByteAt(in, at + 1) << 8);
}

template <typename Bytes> constexpr uint32_t ReadLe32(const Bytes& in, size_t at)
{
    return ReadLe16(in, at) | uint32_t { ReadLe16(in, at + 2) } << 16;
}

template <typename Bytes> constexpr uint16_t ReadBe16(const Bytes& in, size_t at)
{
    return static_cast<uint16_t>(ByteAt(in, at) << 8 | ByteAt(in, at + 1));
}

template <typename Bytes> constexpr uint32_t ReadBe32(const Bytes& in, size_t at)
{
    return uint32_t { ReadBe16(in, at) } << 16 | ReadBe16(in, at + 2);
}

inline void AppendLe16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void AppendLe32(std::vector<uint8_t>& out, uint32_t value)
{
    AppendLe16(out, static_cast<uint16_t>(value));
    AppendLe16(out, static_cast<uint16_t>(value >> 16));
}

// Overwrites four bytes at `at` (which must exist) with `value`, big-endian.
inline void WriteBe32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}
