/*
 * Turns table positions into names through the snapshot, one result for each position, repeated
 * positions included.
 */
#include "ChosenHostNames.h"
#include <cctype>

namespace zarvo {

namespace {

bool ReadsAsOneName(std::string_view hostName)
{
    // The cast keeps a byte above 127 from reaching isalpha as a negative value, which is
    // undefined; "a:b" counts as a drive, "1:b" does not.
    bool drive = hostName.size() >= 2 && hostName[1] == ':' && std::isalpha(static_cast<unsigned char>(hostName[0]));
    return !drive && hostName.find('\\') == std::string_view::npos;
}

}

std::vector<std::string> ChosenHostNames(const std::vector<int>& positions, const CommandContext& context)
{
    std::vector<std::string> names;
    names.reserve(positions.size());
    for (int position : positions) {
        const char* shown = context.table[static_cast<size_t>(position)].Name;
        const SnapshotEntry* entry = context.snapshot.FindShownName(shown);
        names.emplace_back(
            entry && ReadsAsOneName(entry->hostName) ? std::string(entry->hostName) : std::string(shown));
    }
    return names;
}

}
