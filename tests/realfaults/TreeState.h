#pragma once
// What a directory holds, to compare before and after a command: every entry below it by
// relative path, with its contents, mode and last-written time (a directory's own time left out:
// a temporary made and removed again changes it). A temporary left behind, a file half written
// or a date changed all make two states differ.
#include <ctime>
#include <map>
#include <ostream>
#include <string>
#include <sys/types.h>

namespace zarvo::test {

struct EntryState {
    mode_t mode { 0 }; // type and permission bits
    std::string bytes; // a file's contents, a link's target
    timespec modified {}; // zero for a directory
    bool operator==(const EntryState& other) const;
};
void PrintTo(const EntryState& entry, std::ostream* out);

using TreeState = std::map<std::string, EntryState>;

TreeState CaptureTree(const std::string& hostDirectory);
std::ostream& operator<<(std::ostream& out, const TreeState& state);

}
