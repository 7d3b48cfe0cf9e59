/*
 * Keeps at most one planned failure per DosCall in a shared map; TakeFault uses it up call by
 * call, and a new InjectFault replaces the old plan.
 */
#include "FaultSeam.h"
#include <map>

namespace zarvo {

namespace {

struct Fault {
    DosError error { DosError::None };
    int skip { 0 };
    int remaining { 0 }; // 0: fails from now on
};

std::map<DosCall, Fault>& Faults()
{
    static std::map<DosCall, Fault> faults;
    return faults;
}

}

void InjectFault(DosCall call, DosError error, int skip, int times)
{
    Faults()[call] = Fault { error, skip < 0 ? 0 : skip, times < 0 ? 0 : times };
}

void ClearFaults()
{
    Faults().clear();
}

DosError TakeFault(DosCall call)
{
    auto& faults = Faults();
    auto found = faults.find(call);
    if (found == faults.end())
        return DosError::None;
    Fault& fault = found->second;
    if (fault.skip > 0) {
        --fault.skip;
        return DosError::None;
    }
    // Copied out first, because the erase below destroys the entry that fault refers to.
    DosError error = fault.error;
    if (fault.remaining > 0 && --fault.remaining == 0)
        faults.erase(found);
    return error;
}

}
