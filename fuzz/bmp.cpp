// The decoder of the module's pictures. A decoded bitmap holds width * height pixels and 1 to
// 256 colours; encoded again it decodes to the same bitmap; a picture its rule accepts has the
// rule's size and only pixels inside its colour table, so drawing it reads no colour it lacks.
#include "FuzzSupport.h"
#include "resources/Bmp.h"
#include "resources/PictureRules.h"
#include <algorithm>

using namespace zarvo;
using namespace zarvo::resources;

namespace {

bool SameBitmap(const IndexedBitmap& a, const IndexedBitmap& b)
{
    return a.width == b.width && a.height == b.height && a.colours == b.colours && a.pixels == b.pixels;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    const auto decoded = DecodeBmp(bytes);
    if (!decoded.ok())
        return 0;
    const IndexedBitmap& bitmap = decoded.value();
    FUZZ_REQUIRE(bitmap.width > 0 && bitmap.height > 0);
    FUZZ_REQUIRE(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    FUZZ_REQUIRE(!bitmap.colours.empty() && bitmap.colours.size() <= 256);

    const std::vector<uint8_t> encoded = EncodeBmp(bitmap);
    const auto again = DecodeBmp(encoded);
    FUZZ_REQUIRE(again.ok() && SameBitmap(again.value(), bitmap));
    FUZZ_REQUIRE(EncodeBmp(again.value()) == encoded);

    for (const PictureRule& rule : PictureRules()) {
        if (!CheckPicture(rule, bitmap).empty())
            continue;
        FUZZ_REQUIRE(bitmap.width == rule.width && bitmap.height == rule.height);
        FUZZ_REQUIRE(std::all_of(
            bitmap.pixels.begin(), bitmap.pixels.end(), [&](uint8_t pixel) { return pixel < bitmap.colours.size(); }));
    }
    return 0;
}
