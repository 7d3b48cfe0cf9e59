#include "Zarvo.h"
#include "ZarvoAccessibility.h"
#include "QtInputDialog.h"
#include "QtMessageBoxes.h"
#include "QtSettingsDialogs.h"
#include "ZarvoFrame.h"
#include "ZarvoMain.h"
#include "TDrawLB.h"
#include "frontface/SystemClock.h"
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace zarvo {

QString HelpDocumentPath(const std::string& programDirectory)
{
    return QString::fromStdString(programDirectory) + "/zarvo.html";
}

Zarvo::Zarvo(int& argc, char** argv, const ResourceModule& module, std::string programDirectory)
    : QApplication(argc, argv)
    , m_module(module)
    , m_programDirectory(std::move(programDirectory))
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
    m_frame = std::make_unique<ZarvoFrame>(m_module, HelpDocumentPath(m_programDirectory), m_main);
    m_frame->PlaceOn(*primaryScreen());
    m_main->SetupWindow(*m_frame);
    const char* report = std::getenv("ZARVO_REPORT_FIRST_SCAN");
    if (report && *report)
        ReportFirstScan();
}

void Zarvo::ReportFirstScan()
{
    connect(
        m_main, &ZarvoMain::scanFinished, this,
        [this] {
            TDrawLB& list = m_main->FileList();
            list.viewport()->repaint();
            std::printf("zarvo-window: file list filled, %d lines\n", list.LineCount());
            std::fflush(stdout);
            quit();
        },
        Qt::SingleShotConnection);
}

int Zarvo::Run()
{
    InitMainWindow();
    m_frame->show();
    return exec();
}

}
