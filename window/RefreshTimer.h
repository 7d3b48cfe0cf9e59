#pragma once
// The delayed rescan: each request shows "Working..." and the wait cursor and starts the timer
// again, so a burst of requests costs one scan, 200 ms after the last.
#include "frontface/RefreshRequest.h"
#include "frontface/StatusLine.h"
#include "frontface/WaitCursor.h"
#include <QTimer>
#include <functional>

namespace zarvo {

enum class ScanWaiting { None, Waiting };

class RefreshTimer final : public RefreshRequest {
public:
    static constexpr int DelayMs = 200;

    RefreshTimer(StatusLine& status, WaitCursor& cursor, std::function<void()> timerFired);

    void RequestRefresh() override;
    // The scan at once, in place of the one waiting.
    void RefreshNow();
    // Stops the timer: the scan it was waiting for, if any, is the caller's to do now.
    [[nodiscard]] ScanWaiting Withdraw();
    bool Pending() const { return m_timer.isActive(); }
    int RemainingMs() const { return m_timer.remainingTime(); }

private:
    StatusLine& m_status;
    WaitCursor& m_cursor;
    QTimer m_timer;
    std::function<void()> m_timerFired;
};

}
