#pragma once
// UTF-8, strictly: overlong forms, surrogates and code points above U+10FFFF are not UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo {

// One well-formed sequence decoded at `pos`; false (and nothing consumed) otherwise.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& out);
// Writes one code point; returns the number of bytes (1-4).
size_t EncodeUtf8(char32_t value, char* out);
void AppendUtf8(std::string& out, char32_t value);

}
