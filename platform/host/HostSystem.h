#pragma once
// What the host tells about itself: the kernel's version and machine, the memory figures of
// /proc/meminfo, and whether a display is there to open windows on.
#include "DosResult.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

struct KernelIdentity {
    int major { 0 };
    int minor { 0 };
    std::string machine; // uname's machine: "x86_64", "i686", "aarch64" ...
};

// The running kernel from uname: "6.1.0-18-amd64" gives 6 and 1.
DosResult<KernelIdentity> RunningKernel();

// The figures of /proc/meminfo used here, in KiB as the kernel gives them; a field the kernel
// does not report stays 0.
struct MemoryFigures {
    uint64_t memTotal { 0 };
    uint64_t memAvailable { 0 };
    uint64_t swapFree { 0 };
    uint64_t commitLimit { 0 };
    uint64_t committed { 0 }; // Committed_AS
};

DosResult<MemoryFigures> ReadMemoryFigures();
// The same from the text of a meminfo file ("Name:   1234 kB" lines).
MemoryFigures ParseMemoryFigures(std::string_view meminfo);

// A display server to connect to: DISPLAY or WAYLAND_DISPLAY set and not empty.
bool DisplayAvailable();
// An environment variable set and not empty.
bool VariableSet(const char* name);

}
