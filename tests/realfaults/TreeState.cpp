#include "TreeState.h"
#include "tests/support/HostFileText.h"
#include <filesystem>
#include <sys/stat.h>

namespace zarvo::test {

bool EntryState::operator==(const EntryState& other) const
{
    return mode == other.mode && bytes == other.bytes && modified.tv_sec == other.modified.tv_sec
        && modified.tv_nsec == other.modified.tv_nsec;
}

TreeState CaptureTree(const std::string& hostDirectory)
{
    namespace fs = std::filesystem;
    TreeState state;
    for (const auto& entry : fs::recursive_directory_iterator(hostDirectory)) {
        struct stat st {};
        if (lstat(entry.path().c_str(), &st) != 0)
            continue;
        EntryState& seen = state[fs::relative(entry.path(), hostDirectory).string()];
        seen.mode = st.st_mode;
        if (!S_ISDIR(st.st_mode))
            seen.modified = st.st_mtim;
        if (S_ISREG(st.st_mode))
            seen.bytes = ReadHostFile(entry.path().string());
        else if (S_ISLNK(st.st_mode))
            seen.bytes = fs::read_symlink(entry.path()).string();
    }
    return state;
}

void PrintTo(const EntryState& entry, std::ostream* out)
{
    *out << "mode " << std::oct << entry.mode << std::dec << ", " << entry.bytes.size() << " bytes, modified "
         << entry.modified.tv_sec << "." << entry.modified.tv_nsec;
}

std::ostream& operator<<(std::ostream& out, const TreeState& state)
{
    for (const auto& [path, entry] : state) {
        out << "\n  " << path << ": ";
        PrintTo(entry, &out);
    }
    return out;
}

}
