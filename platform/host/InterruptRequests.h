#pragma once
// Requests from outside to stop (SIGINT, SIGTERM, SIGHUP), caught rather than obeyed at once, so
// that a run ends between two of its steps with its temporary removed, never mid-write.
#include "DosResult.h"

namespace zarvo {

enum class InterruptRequest { None, Interrupt, Terminate, HangUp };

// From now on the three signals are noted, not obeyed.
DosStatus CatchInterruptRequests();
// The last one noted since the start; None when none came.
InterruptRequest PendingInterruptRequest();
// The signal's name ("SIGTERM"), and the exit status a program stopped by it gives (128 + its
// number: 130, 143, 129).
const char* InterruptRequestName(InterruptRequest request);
int InterruptedExitStatus(InterruptRequest request);

}
