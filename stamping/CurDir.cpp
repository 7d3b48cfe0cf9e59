#include "CurDir.h"
#include "platform/DosDrives.h"

namespace zarvo {

DosResult<std::string> ReadCurDir()
{
    auto current = CurrentDirectory();
    if (!current.ok())
        return current.error();
    std::string text = current.value();
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (!text.empty() && text.back() == '\\')
        text.pop_back();
    return text;
}

}
