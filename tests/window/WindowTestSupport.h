#pragma once
// The module the build made, and waiting for the event loop in the window's tests.
#include "tests/support/BuiltModule.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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

// Answers the modal dialogs that the code under test opens, as a user would, one answer per
// dialog in the order they come up. A dialog beyond the answers is cancelled and counted.
class ModalAnswers {
public:
    using Answer = std::function<void(QDialog&)>;
    explicit ModalAnswers(std::deque<Answer> answers);

    int Answered() const { return m_answered; }
    int Unexpected() const { return m_unexpected; }
    bool AllAnswered() const { return m_answers.empty(); }

private:
    void Look();

    std::deque<Answer> m_answers;
    QTimer m_timer;
    QPointer<QDialog> m_current; // the dialog answered last, until it is destroyed
    int m_answered { 0 };
    int m_unexpected { 0 };
};

// Each row's cell texts, as a table shows them.
std::vector<std::vector<std::string>> CellTexts(const QTableWidget& table);

// Saves a grab when ZARVO_SCREENSHOTS names a directory: pictures to look at, not to test.
void SaveScreenshot(const class QWidget& widget, const char* name);

}
