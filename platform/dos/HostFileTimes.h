#pragma once
// The exact times of a file named by a host path, links followed, as touch -r takes them.
#include "platform/host/DosResult.h"
#include <ctime>
#include <string>

namespace zarvo {

struct HostFileTimes {
    timespec modified {};
    timespec accessed {};
};

DosResult<HostFileTimes> ReadHostFileTimes(const std::string& hostPath);

}
