/*
 * Converts between an indexed bitmap and an uncompressed BMP file with 8 bits per pixel. The
 * encoder appends the fields in file order; the decoder reads them at fixed offsets and accepts
 * only this one form, so the two must change together. Decoding checks the headers and bounds
 * before it copies anything. Rows keep their order in both directions, with row 0 the bottom line
 * of the picture.
 */
#include "Bmp.h"
#include "base/ByteOrder.h"

namespace zarvo::resources {

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;

uint32_t RowStride(int width)
{
    // Rows are padded to a multiple of four bytes: width 5 gives 8, and width 8 stays 8.
    return (static_cast<uint32_t>(width) + 3u) & ~3u;
}

}

std::vector<uint8_t> EncodeBmp(const IndexedBitmap& bitmap)
{
    // Four bytes per colour: 256 colours take 1024 bytes, so the pixels start at 14 + 40 + 1024 =
    // 1078.
    const uint32_t tableSize = static_cast<uint32_t>(bitmap.colours.size()) * 4;
    const uint32_t bitsOffset = FileHeaderSize + InfoHeaderSize + tableSize;
    const uint32_t bitsSize = RowStride(bitmap.width) * static_cast<uint32_t>(bitmap.height);
    std::vector<uint8_t> out;
    out.reserve(bitsOffset + bitsSize);
    out.push_back('B');
    out.push_back('M');
    // The offsets DecodeBmp uses follow from the order and width of these appends: this field
    // lands at 2, the pixel offset at 10, the width at 18.
    bytes::AppendLe32(out, bitsOffset + bitsSize);
    bytes::AppendLe32(out, 0);
    bytes::AppendLe32(out, bitsOffset);
    bytes::AppendLe32(out, InfoHeaderSize);
    bytes::AppendLe32(out, static_cast<uint32_t>(bitmap.width));
    bytes::AppendLe32(out, static_cast<uint32_t>(bitmap.height)); // positive: bottom-up
    bytes::AppendLe16(out, 1); // planes
    bytes::AppendLe16(out, 8); // bits per pixel
    bytes::AppendLe32(out, 0); // BI_RGB
    bytes::AppendLe32(out, bitsSize);
    bytes::AppendLe32(out, 3780); // 96 dpi in pixels per metre
    bytes::AppendLe32(out, 3780);
    bytes::AppendLe32(out, static_cast<uint32_t>(bitmap.colours.size()));
    bytes::AppendLe32(out, 0);
    // The format stores blue first and keeps a fourth, reserved byte.
    for (const Rgb& colour : bitmap.colours) {
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            out.push_back(bitmap.At(x, y));
        // Width 5 adds three zero bytes here, so that the rows fill exactly the bitsSize counted
        // above.
        for (uint32_t pad = static_cast<uint32_t>(bitmap.width); pad < RowStride(bitmap.width); ++pad)
            out.push_back(0);
    }
    return out;
}

Result<IndexedBitmap, std::string> DecodeBmp(const std::vector<uint8_t>& bytes)
{
    // Must come first: the header fields read below all lie within these 54 bytes.
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::string("not a BMP file");
    if (bytes::ReadLe32(bytes, 2) != bytes.size())
        return std::string("the file size field does not match the file");
    if (bytes::ReadLe32(bytes, 14) != InfoHeaderSize)
        return std::string("the header is not a BITMAPINFOHEADER");
    const auto width = static_cast<int32_t>(bytes::ReadLe32(bytes, 18));
    const auto height = static_cast<int32_t>(bytes::ReadLe32(bytes, 22));
    // Read as signed, because a negative height marks a top-down bitmap, which is refused. The
    // upper limit holds the pixels to 4096 * 4096 bytes, 16 MiB.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return std::string("the size is not that of a bottom-up bitmap");
    if (bytes::ReadLe16(bytes, 26) != 1 || bytes::ReadLe16(bytes, 28) != 8)
        return std::string("not 8 bits per pixel in one plane");
    if (bytes::ReadLe32(bytes, 30) != 0)
        return std::string("compressed (not BI_RGB)");
    uint32_t colourCount = bytes::ReadLe32(bytes, 46);
    // In the format a count of 0 stands for the full table of 256.
    if (colourCount == 0)
        colourCount = 256;
    if (colourCount > 256)
        return std::string("more than 256 colours in the colour table");
    const uint32_t bitsOffset = bytes::ReadLe32(bytes, 10);
    const size_t tableEnd = FileHeaderSize + InfoHeaderSize + size_t { colourCount } * 4;
    const size_t bitsSize = size_t { RowStride(width) } * static_cast<size_t>(height);
    // The pixels may start after a gap behind the table but not inside it, and the last row must
    // be present with its padding.
    if (bitsOffset < tableEnd || bitsOffset + bitsSize > bytes.size())
        return std::string("the colour table or the bits lie outside the file");

    IndexedBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    for (uint32_t i = 0; i < colourCount; ++i) {
        const size_t at = FileHeaderSize + InfoHeaderSize + size_t { i } * 4;
        // Picks the bytes in reverse to turn the file's blue, green, red around; the reserved byte
        // is ignored.
        bitmap.colours.push_back({ bytes[at + 2], bytes[at + 1], bytes[at] });
    }
    bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Steps by the padded row length but copies only `width` bytes, so the padding does not
        // reach the pixels.
        const size_t row = bitsOffset + size_t { RowStride(width) } * static_cast<size_t>(y);
        bitmap.pixels.insert(bitmap.pixels.end(), bytes.begin() + static_cast<long>(row),
            bytes.begin() + static_cast<long>(row) + width);
    }
    return bitmap;
}

}
