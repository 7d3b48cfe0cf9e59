#pragma once
// The program's version, as the project's build names it: shown by the program and written into
// the files it makes; and the licence it is given under.
#include <string>
#include <string_view>

#ifndef ZARVO_VERSION
#error "ZARVO_VERSION comes from the build (zarvo_messages)"
#endif

namespace zarvo {

inline constexpr std::string_view ZarvoVersion = ZARVO_VERSION;
inline constexpr std::string_view ZarvoLicence = "GPL-3.0-or-later";

// What `PROGRAM --version` prints first: the program, its version and its licence, in the words
// of the GNU tools it stands beside ("License GPL-3.0-or-later: ...", as coreutils prints it).
inline std::string VersionText(std::string_view program)
{
    return std::string(program) + " " + std::string(ZarvoVersion) + "\n" + "License " + std::string(ZarvoLicence)
        + ": GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        + "This is free software: you are free to change and redistribute it.\n"
        + "There is NO WARRANTY, to the extent permitted by law.\n";
}

}
