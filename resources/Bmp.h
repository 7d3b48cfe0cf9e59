#pragma once
// 8-bit device-independent bitmaps as the module stores them: BITMAPINFOHEADER, a colour table,
// rows bottom-up, so that a source origin measured from the lower-left corner is a plain row index.
#include "base/Result.h"
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::resources {

struct Rgb {
    uint8_t red { 0 };
    uint8_t green { 0 };
    uint8_t blue { 0 };
    bool operator==(const Rgb&) const = default;
};

struct IndexedBitmap {
    int width { 0 };
    int height { 0 };
    std::vector<Rgb> colours; // the colour table, 1 to 256 entries
    std::vector<uint8_t> pixels; // width * height indices, row 0 the bottom row

    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::vector<uint8_t> EncodeBmp(const IndexedBitmap& bitmap);

// The bitmap when the bytes are an 8-bit bottom-up BMP with a colour table; else what is wrong.
Result<IndexedBitmap, std::string> DecodeBmp(const std::vector<uint8_t>& bytes);

}
