#pragma once
// find-first/find-next over a directory snapshot, with the DOS mask and attribute-mask rules.
#include "DirectorySnapshot.h"
#include "platform/host/DosResult.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

struct FindData {
    uint8_t attrib { 0 };
    uint16_t time { 0 };
    uint16_t date { 0 };
    int64_t size { 0 };
    char name[13] {}; // the 8.3 name as shown (legal name upper-cased, or its alias)
};

// One search in progress; matches come in the byte order of the host names. NoMoreFiles (or
// FileNotFound) ends a search; any other error means the directory could not be read whole.
class DirectorySearch {
public:
    // FindFirst reads the current directory once.
    DirectorySearch() = default;
    // FindFirst searches the snapshot, which must outlive the search.
    explicit DirectorySearch(const DirectorySnapshot& snapshot);
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;

    // A mask naming a drive or directory, an empty mask or one with a second dot match nothing.
    DosStatus FindFirst(std::string_view mask, uint8_t attributeMask, FindData& match);
    DosStatus FindNext(FindData& match);

private:
    const DirectorySnapshot* m_snapshot { nullptr };
    std::optional<DirectorySnapshot> m_own;
    std::vector<FindData> m_matches;
    size_t m_next { 0 };
};

// True for the errors that only say a search has nothing (more) to give.
bool EndsSearch(DosError error);

}
