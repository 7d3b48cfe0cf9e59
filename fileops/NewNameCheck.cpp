#include "NewNameCheck.h"

namespace zarvo {

bool IsPlainNewName(std::string_view name)
{
    return name.find_first_of("\\/:*?") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}
