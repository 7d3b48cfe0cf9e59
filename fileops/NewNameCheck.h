#pragma once
// A new name typed for Rename, or for the one file a copy makes: one name in the directory,
// nothing else.
#include <string_view>

namespace zarvo {

// What the text of a new name holds that no file name may: a control character (a newline, a
// tab), bytes that are not UTF-8, or a '/', which the host reads as a directory.
enum class NewNameText { Plain, ControlCharacter, NotUtf8, Slash };

NewNameText CheckNewNameText(std::string_view name);

// False for a name holding a drive or directory part ('\', '/', ':'), a wildcard, "..", or
// what CheckNewNameText refuses: such a name would move the file elsewhere, give it a name no
// mask reaches, or one no listing can show.
bool IsPlainNewName(std::string_view name);

}
