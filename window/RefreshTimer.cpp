/*
 * Delays a callback with a single-shot timer, which RequestRefresh restarts, RefreshNow bypasses
 * and Withdraw cancels.
 */
#include "RefreshTimer.h"

namespace zarvo {

RefreshTimer::RefreshTimer(StatusLine& status, WaitCursor& cursor, std::function<void()> timerFired)
    : m_status(status)
    , m_cursor(cursor)
    , m_timerFired(std::move(timerFired))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_timerFired(); });
}

void RefreshTimer::RequestRefresh()
{
    m_cursor.ShowWaitCursor();
    m_status.SetFieldText(StatusField::Totals, "Working...");
    m_timer.start(); // a running timer starts over
}

}

namespace zarvo {

void RefreshTimer::RefreshNow()
{
    // Called for the wait cursor and the status text; the timer it starts is stopped before the
    // callback, so a request made inside the callback stays pending.
    RequestRefresh();
    m_timer.stop();
    m_timerFired();
}

}

namespace zarvo {

ScanWaiting RefreshTimer::Withdraw()
{
    // Read before the stop, after which the timer is no longer active.
    const ScanWaiting waiting = m_timer.isActive() ? ScanWaiting::Waiting : ScanWaiting::None;
    m_timer.stop();
    return waiting;
}

}
