/*
 * Turns a test's short description of a failure into the plan the host layer is armed with, and
 * hands back the failure count at the end.
 */
#include "HostFault.h"
#include <cerrno>

namespace zarvo::test {

namespace {

HostCallSet refusedMoves = 0; // kept by every fault armed until the fault ends

}

void FailHostCalls(const HostFault& fault)
{
    HostFaultPlan plan;
    plan.counted = fault.kinds;
    // Counted from 1: `after` 2 lets two calls work and fails the third.
    plan.failAt = fault.after + 1;
    plan.error = fault.error;
    plan.failTimes = fault.times;
    plan.refused = refusedMoves;
    plan.refusedError = EXDEV;
    ArmHostFault(plan);
}

void MoveAcrossFileSystems()
{
    refusedMoves = CallBit(HostCall::MoveEntry);
    // Counts no kinds; arming only passes the refusal on.
    FailHostCalls({ 0, 0, 0, 0 });
}

uint64_t EndHostFault()
{
    refusedMoves = 0;
    return DisarmHostFaults().failures;
}

}
