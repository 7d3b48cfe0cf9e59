/*
 * Builds the program's configuration and state paths from environment variables, falling back to
 * the user's home directory. The paths are worked out anew on each call.
 */
#include "ConfigDirectory.h"
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zarvo {

namespace {

std::string HomeDirectory()
{
    const char* home = std::getenv("HOME");
    // An unset, empty or relative HOME falls through to the password database, then to the root.
    if (home && home[0] == '/')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

// A relative base directory is invalid and ignored, as the base-directory rules say.
std::string BaseDirectory(const char* variable, const char* underHome)
{
    const char* given = std::getenv(variable);
    std::string base = given && given[0] == '/' ? std::string(given) : HomeDirectory() + underHome;
    // One trailing slash is dropped, so "/cfg/" gives "/cfg/zarvo".
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base;
}

}

std::string ZarvoConfigDirectory()
{
    return BaseDirectory("XDG_CONFIG_HOME", "/.config") + "/zarvo";
}

std::string ZarvoStateDirectory()
{
    return BaseDirectory("XDG_STATE_HOME", "/.local/state") + "/zarvo";
}

}
