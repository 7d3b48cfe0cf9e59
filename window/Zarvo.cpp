#include "Zarvo.h"
#include "ZarvoAccessibility.h"
#include "QtInputDialog.h"
#include "QtMessageBoxes.h"
#include "QtSettingsDialogs.h"
#include "ZarvoFrame.h"
#include "ZarvoMain.h"
#include "TDrawLB.h"
#include "frontface/SystemClock.h"
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace zarvo {

Zarvo::Zarvo(int& argc, char** argv, const ResourceModule& module, std::string helpDocument)
    : QApplication(argc, argv)
    , m_module(module)
    , m_helpDocument(std::move(helpDocument))
    , m_colours(ReadSystemColours(palette()))
{
    setApplicationName("Zarvo");
    setDesktopFileName("zarvo");
    InstallZarvoAccessibility();
}

Zarvo::~Zarvo() = default;

void Zarvo::InitMainWindow()
{
    m_boxes = std::make_unique<QtMessageBoxes>();
    m_dialogs = std::make_unique<QtSettingsDialogs>();
    m_clock = std::make_unique<HostClock>();
    m_input = std::make_unique<QtInputDialog>(nullptr);
    m_main = new ZarvoMain(m_module, m_colours, { *m_boxes, *m_dialogs, *m_clock, *m_input });
    m_frame = std::make_unique<ZarvoFrame>(m_module, QString::fromStdString(m_helpDocument), m_main);
    m_frame->PlaceOn(*primaryScreen());
    // Before the set-up, which scans.
    const char* report = std::getenv("ZARVO_REPORT_FIRST_SCAN");
    if (report && *report)
        ReportFirstScan();
    m_main->SetupWindow(*m_frame);
}

namespace {

// Waits for the file list's next paint, then says how many lines it drew and ends the
// event loop.
class PaintReport final : public QObject {
public:
    explicit PaintReport(TDrawLB& list)
        : QObject(&list)
        , m_list(list)
    {
        list.viewport()->installEventFilter(this);
        list.viewport()->update();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After the paint itself, not before it.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report()
    {
        std::printf("zarvo-window: file list filled, %d lines\n", m_list.LineCount());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    TDrawLB& m_list;
    bool m_painted { false };
};

}

void Zarvo::ReportFirstScan()
{
    // The scan may come before the window is shown: the report waits for the list's paint.
    connect(
        m_main, &ZarvoMain::scanFinished, this, [this] { new PaintReport(m_main->FileList()); },
        Qt::SingleShotConnection);
}

int Zarvo::Run()
{
    InitMainWindow();
    m_frame->show();
    return exec();
}

}
