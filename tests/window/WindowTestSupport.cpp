#include "WindowTestSupport.h"
#include <QPixmap>
#include <QTableWidget>
#include <QWidget>
#include <cstdlib>

namespace zarvo::test {

ModalAnswers::ModalAnswers(std::deque<Answer> answers)
    : m_answers(std::move(answers))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
    m_timer.start(10);
}

// A dialog counts once it is shown and modal, and only once: an answer that leaves it open (a
// refused click) is not taken for the next dialog.
void ModalAnswers::Look()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == m_current)
        return;
    m_current = dialog;
    if (m_answers.empty()) {
        ++m_unexpected;
        dialog->reject();
        return;
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    ++m_answered;
    answer(*dialog);
}

std::vector<std::vector<std::string>> CellTexts(const QTableWidget& table)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < table.columnCount(); ++c)
            rows.back().push_back(table.item(r, c)->text().toStdString());
    }
    return rows;
}

void SaveScreenshot(const QWidget& widget, const char* name)
{
    const char* directory = std::getenv("ZARVO_SCREENSHOTS");
    if (directory && *directory)
        const_cast<QWidget&>(widget).grab().save(QString(directory) + "/" + name + ".png");
}

}
