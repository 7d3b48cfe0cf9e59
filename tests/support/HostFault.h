#pragma once
// One way for a test to make the host fail: the calls of the kinds given (one counter across them)
// fail with an errno, a number of times in a row, after some of them have worked. A TempDirectory
// ends any fault left armed.
#include "platform/host/HostFaults.h"
#include <cstdint>

namespace zarvo::test {

struct HostFault {
    HostCallSet kinds; // CallBit(HostCall::...), or several or'ed together
    int error; // errno
    uint64_t times { 1 }; // calls that fail in a row; 0: every one from then on
    uint64_t after { 0 }; // calls that work first
};

void FailHostCalls(const HostFault& fault);
// A move by rename refused as between two file systems (EXDEV) until the fault ends, with any
// fault armed meanwhile: a move then copies and deletes.
void MoveAcrossFileSystems();
// Ends the fault and tells how many calls it failed.
uint64_t EndHostFault();

}
