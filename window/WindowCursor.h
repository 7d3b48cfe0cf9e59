/*
 * Forwards the wait and arrow requests to one widget's own cursor; the widget is held by reference
 * and must outlive this object.
 */
#pragma once
// The wait and arrow cursors of one window.
#include "frontface/WaitCursor.h"
#include <QWidget>

namespace zarvo {

class WindowCursor final : public WaitCursor {
public:
    explicit WindowCursor(QWidget& window)
        : m_window(window)
    {
    }
    void ShowWaitCursor() override { m_window.setCursor(Qt::WaitCursor); }
    void ShowArrowCursor() override { m_window.setCursor(Qt::ArrowCursor); }

private:
    QWidget& m_window;
};

}
