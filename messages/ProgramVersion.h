#pragma once
// The program's version, as the project's build names it: shown by the program and written into
// the files it makes.
#include <string_view>

#ifndef ZARVO_VERSION
#error "ZARVO_VERSION comes from the build (zarvo_messages)"
#endif

namespace zarvo {

inline constexpr std::string_view ZarvoVersion = ZARVO_VERSION;

}
