#pragma once
// Host names and paths in one field of a text line: blanks, control bytes, DEL and the backslash
// as \xHH, every other byte as it is.
#include <optional>
#include <string>
#include <string_view>

namespace zarvo {

void AppendEscaped(std::string& text, std::string_view bytes);
// nullopt: a backslash not followed by x and two hex digits.
std::optional<std::string> Unescaped(std::string_view field);

}
