// The text reader under a random sequence of reads, beside a plain model of what each read
// takes: CR LF read as LF, a bounded read stopping at its delimiter, numbers as a formatted
// stream read gives them (blanks skipped, a sign, digits, their value checked for range).
#include "FuzzSupport.h"
#include "base/TextReader.h"
#include <algorithm>
#include <cctype>
#include <optional>
#include <fuzzer/FuzzedDataProvider.h>

using namespace zarvo;

namespace {

// A CR is dropped only where an LF follows it directly: "a\r\r\nb" becomes "a\r\nb", since the
// result is not looked at again, and a CR at the very end stays.
std::string CrLfAsLf(std::string_view bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

// Its methods keep `at` no larger than text.size(); substr throws beyond that, so the skip in the
// fuzz loop has to clamp it too.
struct Model {
    std::string text;
    size_t at { 0 };

    std::string Until(char delimiter, size_t maxChars)
    {
        size_t end = std::min(text.find(delimiter, at), text.size());
        // maxChars may be npos. Cut to the text's size first, the sum cannot wrap; at position 3,
        // adding npos itself would give 2, an end before the start.
        end = std::min(end, at + std::min(maxChars, text.size()));
        std::string taken = text.substr(at, end - at);
        at = end;
        return taken;
    }

    // The value, or nullopt with `fault` set.
    std::optional<long> Number(bool signed16, NumberFault& fault)
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        size_t start = at;
        bool negative = false;
        if (signed16 && at < text.size() && (text[at] == '-' || text[at] == '+'))
            negative = text[at++] == '-';
        size_t digits = at;
        bool large = false;
        long value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            value = value * 10 + (text[at] - '0');
            // 100000 lies outside both ranges, also when negated, so holding the value there keeps
            // it out of range without overflow while the remaining digits are still taken.
            large = large || value > 100000;
            if (large)
                value = 100000;
        }
        if (at == digits) {
            // Blanks stay taken but the sign is given back: after "  -x" the position is at '-'.
            at = start;
            fault = NumberFault::NoDigit;
            return std::nullopt;
        }
        value = negative ? -value : value;
        long min = signed16 ? -32768 : 0;
        long max = signed16 ? 32767 : 65535;
        if (value < min || value > max) {
            fault = NumberFault::OutOfRange;
            return std::nullopt;
        }
        return value;
    }
};

template <typename T> void CheckNumber(Result<T, NumberFault> read, Model& model, bool signed16)
{
    NumberFault fault {};
    auto expected = model.Number(signed16, fault);
    FUZZ_REQUIRE(read.ok() == expected.has_value());
    if (expected)
        FUZZ_REQUIRE(static_cast<long>(read.value()) == *expected);
    else
        FUZZ_REQUIRE(read.error() == fault);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string operations = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 32));
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    TextReader reader(bytes);
    Model model { CrLfAsLf(bytes) };
    for (unsigned char op : operations) {
        switch (op % 4) {
        case 0: {
            // One byte holds the whole operation: the low two bits choose the read, (op >> 2) % 5
            // the delimiter, with NUL at index 1, and the top three bits the bound. 68 gives case
            // 0, delimiter '-' and 8 characters; a top value of 7 means no bound.
            const char delimiter = "\n\0-:;"[(op >> 2) % 5];
            const size_t maxChars = (op >> 5) == 7 ? std::string::npos : (op >> 5) * 4;
            FUZZ_REQUIRE(reader.ReadUntil(delimiter, maxChars) == model.Until(delimiter, maxChars));
            break;
        }
        case 1:
            // The model must be asked before it moves, else a skip of the last character would be
            // expected to fail.
            FUZZ_REQUIRE(reader.SkipChar() == (model.at < model.text.size()));
            model.at = std::min(model.at + 1, model.text.size());
            break;
        case 2:
            CheckNumber(reader.ReadInt16(), model, true);
            break;
        case 3:
            CheckNumber(reader.ReadUInt16(), model, false);
            break;
        }
        FUZZ_REQUIRE(reader.AtEnd() == (model.at >= model.text.size()));
    }
    FUZZ_REQUIRE(reader.ReadUntil('\n', std::string::npos) == model.Until('\n', std::string::npos));
    return 0;
}
