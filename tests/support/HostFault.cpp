#include "HostFault.h"

namespace zarvo::test {

void FailHostCalls(const HostFault& fault)
{
    HostFaultPlan plan;
    plan.counted = fault.kinds;
    plan.failAt = fault.after + 1;
    plan.error = fault.error;
    plan.failTimes = fault.times;
    ArmHostFault(plan);
}

uint64_t EndHostFault()
{
    return DisarmHostFaults().failures;
}

}
