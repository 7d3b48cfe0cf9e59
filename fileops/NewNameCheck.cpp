/*
 * Decodes a proposed name one character at a time and lets the first bad one decide the answer; an
 * empty name passes both checks.
 */
#include "NewNameCheck.h"
#include "base/Utf8.h"

namespace zarvo {

NewNameText CheckNewNameText(std::string_view name)
{
    for (size_t pos = 0; pos < name.size();) {
        char32_t c = static_cast<unsigned char>(name[pos]);
        // Past ASCII, DecodeUtf8 has to advance pos itself, or the loop would not end.
        if (c < 0x80)
            ++pos;
        else if (!DecodeUtf8(name, pos, c))
            return NewNameText::NotUtf8;
        if (c < 0x20 || c == 0x7f)
            return NewNameText::ControlCharacter;
        if (c == '/')
            return NewNameText::Slash;
    }
    return NewNameText::Plain;
}

bool IsPlainNewName(std::string_view name)
{
    return CheckNewNameText(name) == NewNameText::Plain && name.find_first_of("\\:*?") == std::string_view::npos
        && name.find("..") == std::string_view::npos;
}

}
