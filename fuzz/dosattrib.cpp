// The reader of user.DOSATTRIB. What it reads holds only the four stored bits; the text form
// it writes reads back; and a binary record after any text part, built from the input's
// version and attribute word, reads as that word masked, whatever the text says.
#include "FuzzSupport.h"
#include "platform/host/DosAttribStore.h"
#include <fuzzer/FuzzedDataProvider.h>

using namespace zarvo;

namespace {

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
}

void PadTo(std::string& out, size_t alignment)
{
    while (out.size() % alignment != 0)
        out += '\0';
}

// The text part, its NUL, the version twice (aligned to 2), then the record (aligned to 4).
std::string BinaryRecord(std::string_view text, uint16_t version, uint32_t attributes)
{
    std::string stored(text);
    stored += '\0';
    PadTo(stored, 2);
    PutLe(stored, version, 2);
    PutLe(stored, version, 2);
    PadTo(stored, 4);
    if (version >= 3)
        PutLe(stored, 0x1, 4); // valid_flags: the attribute word is valid
    PutLe(stored, attributes, 4);
    stored.append(8, '\0'); // the creation time
    return stored;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const uint8_t attributes = input.ConsumeIntegral<uint8_t>();
    const uint16_t version = input.ConsumeIntegralInRange<uint16_t>(1, 5);
    const uint32_t word = input.ConsumeIntegral<uint32_t>();
    const std::string stored = input.ConsumeRemainingBytesAsString();

    const auto read = ParseDosAttrib(stored);
    if (read)
        FUZZ_REQUIRE((*read & ~StoredAttributeBits) == 0);

    const std::string text = FormatDosAttrib(attributes);
    FUZZ_REQUIRE(text.find('\0') == std::string::npos);
    FUZZ_REQUIRE(ParseDosAttrib(text) == (attributes & StoredAttributeBits));

    const std::string textPart = stored.substr(0, stored.find('\0'));
    FUZZ_REQUIRE(ParseDosAttrib(BinaryRecord(textPart, version, word)) == (word & StoredAttributeBits));
    return 0;
}
