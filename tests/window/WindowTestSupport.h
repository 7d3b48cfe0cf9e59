#pragma once
// The module the build made, and waiting for the event loop in the window's tests.
#include "tests/support/BuiltModule.h"
#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <stdexcept>

namespace zarvo::test {

// Runs the event loop until `done` holds or `limitMs` have passed; whether it held.
inline bool ProcessEventsUntil(const std::function<bool()>& done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Saves a grab when ZARVO_SCREENSHOTS names a directory: pictures to look at, not to test.
void SaveScreenshot(const class QWidget& widget, const char* name);

}
