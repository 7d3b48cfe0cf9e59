#pragma once
// Small helpers shared by the platform tests.
#include "platform/host/SettledTimes.h"
#include "platform/dos/DirectorySearch.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/HostFileText.h"
#include "tests/support/ZoneGuard.h"
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace zarvo::test {

// Every match of one search, in the order the search gives them.
inline std::vector<FindData> SearchAll(std::string_view mask, uint8_t attributeMask)
{
    std::vector<FindData> found;
    DirectorySearch search;
    FindData match;
    for (auto status = search.FindFirst(mask, attributeMask, match); status.ok(); status = search.FindNext(match))
        found.push_back(match);
    return found;
}

inline std::vector<std::string> SearchNames(std::string_view mask, uint8_t attributeMask)
{
    std::vector<std::string> names;
    for (const auto& match : SearchAll(mask, attributeMask))
        names.emplace_back(match.name);
    return names;
}

// The working directory's checks rest on its times only once they lie further back than their
// grain: waits until they do (a few milliseconds at most, as a rule), then lets one check see it.
inline bool WorkingDirectorySettles(const std::string& anyName)
{
    for (int attempt = 0; attempt < 1500; ++attempt) {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        struct stat here {};
        if (stat(".", &here) == 0 && TimesSettledBefore(here, now)) {
            (void)FileExists(anyName);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}

namespace zarvo {
namespace {

// Table cases print as their label, so the test list reads as names rather than bytes.
template <typename Case>
requires requires(const Case& c)
{
    c.label;
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.label;
}

}
}
