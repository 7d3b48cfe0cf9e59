#pragma once
// Lets a test fail any one host call: every call the program makes to the host passes through
// HostCalls, which counts the calls of the kinds a plan admits, one counter across kinds, and
// fails the one the plan names.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarvo {

enum class HostCall : uint8_t {
    Open,
    OpenAt,
    Read,
    Write,
    Close,
    Fsync,
    Stat,
    Lstat,
    Fstat,
    FstatAt,
    FdOpenDir,
    ReadDir,
    CloseDir,
    GetXattr,
    FsetXattr,
    RenameAt,
    RenameNoReplace,
    Link,
    Unlink,
    UnlinkAt,
    UtimensAt,
    Futimens,
    Fchmod,
    Fchown,
    Statvfs,
    Fstatvfs,
    CopyFileRange,
    RealPath,
    GetCwd,
    ChDir,
    Mkdir,
    Access,
    ReadLink,
    Ftruncate,
    Fcntl,
    Fadvise,
    FgetXattr,
    FremoveXattr,
    LgetXattr,
    SetXattr,
    RemoveXattr,
    Chmod,
    ReadLinkAt,
    FlistXattr,
    Sigaction,
    Lseek,
    MoveEntry,
    DlOpen,
    DlSym,
    Count
};

const char* HostCallName(HostCall call);

// A set of kinds, one bit each.
using HostCallSet = uint64_t;
constexpr HostCallSet CallBit(HostCall call)
{
    return HostCallSet(1) << static_cast<unsigned>(call);
}
constexpr HostCallSet AllHostCalls = (HostCallSet(1) << static_cast<unsigned>(HostCall::Count)) - 1;

// How the chosen call fails: with an error, or (a write or a copy of two bytes or more) by
// moving only half of what it was given.
enum class FaultForm { Error, ShortWrite };

struct HostFaultPlan {
    HostCallSet counted { AllHostCalls };
    uint64_t failAt { 0 }; // the counted call that fails, from 1; 0: none, only counting
    int error { 0 }; // errno for FaultForm::Error
    FaultForm form { FaultForm::Error };
    // Calls the host does not offer at all (every one fails with refusedError, uncounted), as
    // on a file system or kernel without them.
    HostCallSet refused { 0 };
    int refusedError { 0 };
    // How many counted calls fail in a row from failAt on; 0: every one from then on.
    uint64_t failTimes { 1 };
};

struct HostFaultRecord {
    uint64_t counted { 0 }; // calls counted since armed
    bool fired { false };
    uint64_t failures { 0 }; // counted calls the fault hit
    HostCall failed { HostCall::Count }; // the kind the fault first hit
    std::vector<HostCall> kinds; // every counted call, in order
};

// Counting starts afresh; DisarmHostFaults ends it and gives what was seen.
void ArmHostFault(const HostFaultPlan& plan);
HostFaultRecord DisarmHostFaults();

// Used by HostCalls only.
enum class FaultTaken { None, Error, Short };
namespace detail {
extern std::atomic<bool> hostFaultArmed;
FaultTaken TakeHostFault(HostCall call, size_t bytes);
}
// One relaxed load when nothing is armed. On FaultTaken::Error errno holds the planned error.
inline FaultTaken HostFaultFor(HostCall call, size_t bytes = 0)
{
    if (!detail::hostFaultArmed.load(std::memory_order_relaxed))
        return FaultTaken::None;
    return detail::TakeHostFault(call, bytes);
}

}
