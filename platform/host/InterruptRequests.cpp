/*
 * Turns stop signals into a value the program polls. The handler stores the signal's number and
 * the other functions translate it. CatchInterruptRequests must run first, and nothing clears the
 * number, so a request stays pending once noted.
 */
#include "InterruptRequests.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include <csignal>

namespace zarvo {

namespace {

// sig_atomic_t makes the store indivisible, and volatile makes each poll read it afresh. Zero is
// no signal's number and stands for none.
volatile std::sig_atomic_t noted = 0;

// Async-signal-safe: one store.
void Note(int signal)
{
    noted = signal;
}

int SignalOf(InterruptRequest request)
{
    switch (request) {
    case InterruptRequest::Interrupt:
        return SIGINT;
    case InterruptRequest::Terminate:
        return SIGTERM;
    case InterruptRequest::HangUp:
        return SIGHUP;
    case InterruptRequest::None:
        break;
    }
    return 0;
}

}

DosStatus CatchInterruptRequests()
{
    // The first failure ends the loop; signals already set up before it stay caught.
    for (int signal : { SIGINT, SIGTERM, SIGHUP })
        if (host::CatchSignal(signal, Note) != 0)
            return LastHostError();
    return {};
}

InterruptRequest PendingInterruptRequest()
{
    switch (noted) {
    case SIGINT:
        return InterruptRequest::Interrupt;
    case SIGTERM:
        return InterruptRequest::Terminate;
    case SIGHUP:
        return InterruptRequest::HangUp;
    default:
        return InterruptRequest::None;
    }
}

const char* InterruptRequestName(InterruptRequest request)
{
    switch (request) {
    case InterruptRequest::Interrupt:
        return "SIGINT";
    case InterruptRequest::Terminate:
        return "SIGTERM";
    case InterruptRequest::HangUp:
        return "SIGHUP";
    case InterruptRequest::None:
        break;
    }
    return "none";
}

int InterruptedExitStatus(InterruptRequest request)
{
    // SIGTERM is 15, giving 143; None gives plain 128.
    return 128 + SignalOf(request);
}

}
