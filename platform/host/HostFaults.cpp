/*
 * Holds one process-wide fault plan and the record of what it did, both behind a single mutex.
 * Arming installs a plan with an empty record, TakeHostFault decides the fate of each call made
 * while armed, and disarming hands the record back. The atomic flag only lets unarmed calls skip
 * the lock.
 */
#include "HostFaults.h"
#include <cerrno>
#include <iterator>
#include <mutex>
#include <utility>

namespace zarvo {

namespace {

struct SeamState {
    std::mutex lock;
    HostFaultPlan plan;
    HostFaultRecord record;
};

SeamState& State()
{
    static SeamState state;
    return state;
}

}

namespace detail {

std::atomic<bool> hostFaultArmed { false };

// Directory entries may be read on several threads: the count is kept under the lock.
FaultTaken TakeHostFault(HostCall call, size_t bytes)
{
    SeamState& state = State();
    std::lock_guard<std::mutex> held(state.lock);
    // Refusals come before counting, so they neither advance the counter nor appear in the record.
    if (state.plan.refused & CallBit(call)) {
        errno = state.plan.refusedError;
        return FaultTaken::Error;
    }
    if (!(state.plan.counted & CallBit(call)))
        return FaultTaken::None;
    HostFaultRecord& record = state.record;
    record.kinds.push_back(call);
    const uint64_t at = ++record.counted;
    const HostFaultPlan& plan = state.plan;
    // With failAt 3 and failTimes 2, calls 3 and 4 fail, and call 5 does not, as 5 - 3 is not
    // below 2. Subtracting avoids the overflow that failAt + failTimes could cause.
    const bool inRun
        = plan.failAt != 0 && at >= plan.failAt && (plan.failTimes == 0 || at - plan.failAt < plan.failTimes);
    if (!inRun)
        return FaultTaken::None;
    if (plan.form == FaultForm::ShortWrite && bytes < 2)
        return FaultTaken::None; // nothing to cut short
    // Only the first hit sets the kind; later hits in a run just raise the failure count.
    if (!record.fired)
        record.failed = call;
    record.fired = true;
    ++record.failures;
    if (plan.form == FaultForm::ShortWrite)
        return FaultTaken::Short;
    errno = plan.error;
    return FaultTaken::Error;
}

}

const char* HostCallName(HostCall call)
{
    static constexpr const char* Names[] = { "open", "openat", "read", "write", "close", "fsync", "stat", "lstat",
        "fstat", "fstatat", "fdopendir", "readdir", "closedir", "getxattr", "fsetxattr", "renameat", "renameat2",
        "link", "unlink", "unlinkat", "utimensat", "futimens", "fchmod", "fchown", "statvfs", "fstatvfs",
        "copy_file_range", "realpath", "getcwd", "chdir", "mkdir", "access", "readlink", "ftruncate", "fcntl",
        "posix_fadvise", "fgetxattr", "fremovexattr", "lgetxattr", "setxattr", "removexattr", "chmod", "readlinkat",
        "flistxattr", "sigaction", "lseek", "renameat2 (move)", "dlopen", "dlsym" };
    // Catches a kind added without a name; the order must still match the enum by hand.
    static_assert(std::size(Names) == static_cast<size_t>(HostCall::Count));
    return call < HostCall::Count ? Names[static_cast<size_t>(call)] : "none";
}

void ArmHostFault(const HostFaultPlan& plan)
{
    SeamState& state = State();
    std::lock_guard<std::mutex> held(state.lock);
    state.plan = plan;
    state.record = {};
    detail::hostFaultArmed.store(true, std::memory_order_relaxed);
}

HostFaultRecord DisarmHostFaults()
{
    SeamState& state = State();
    std::lock_guard<std::mutex> held(state.lock);
    detail::hostFaultArmed.store(false, std::memory_order_relaxed);
    // A call that saw the flag set but gets the lock after this meets a default plan, whose failAt
    // of 0 fails nothing.
    state.plan = {};
    return std::exchange(state.record, {});
}

}
