#pragma once
// 'A'-'Z' to 'a'-'z' and nothing else: DOS names are lower-cased so for display and compared so.

namespace zarvo {

constexpr char LowerAsciiChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}
