#include "ConfigDirectory.h"
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zarvo {

namespace {

std::string HomeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

}

std::string ZarvoConfigDirectory()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string base = configHome && configHome[0] == '/' ? std::string(configHome) : HomeDirectory() + "/.config";
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/zarvo";
}

}
