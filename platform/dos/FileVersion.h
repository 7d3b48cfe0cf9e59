#pragma once
// One file in one state: which file it is, and what changes whenever its bytes or its status
// change. Two looks that agree on all of it saw the same file, unchanged in between.
#include "HostFileInfo.h"
#include <cstdint>
#include <ctime>

struct stat;

namespace zarvo {

struct FileVersion {
    FileIdentity identity;
    int64_t size { 0 };
    timespec modified {};
    timespec changed {}; // the status change time: a rename over the name or a chmod moves it too

    bool operator==(const FileVersion& other) const;
};

FileVersion VersionOf(const struct stat& st);

}
