#pragma once
// The application: made after the resource module is loaded, it reads the system colours from
// its palette, then builds the frame around its client and runs until the frame closes.
#include "SystemColours.h"
#include "resources/ResourceModule.h"
#include <QApplication>
#include <memory>
#include <string>

namespace zarvo {

class ZarvoFrame;
class ZarvoMain;
class QtMessageBoxes;
class QtInputDialog;
class QtSettingsDialogs;
class HostClock;

class Zarvo final : public QApplication {
    Q_OBJECT
public:
    // `helpDocument`: the path of the help document the Help menu opens.
    Zarvo(int& argc, char** argv, const ResourceModule& module, std::string helpDocument);
    ~Zarvo() override;

    // Builds the frame and its client and makes the frame the main window.
    void InitMainWindow();
    // InitMainWindow, the frame shown, then the event loop; its result is the exit code.
    int Run();

    const SystemColours& Colours() const { return m_colours; }
    ZarvoFrame* Frame() const { return m_frame.get(); }
    ZarvoMain* Main() const { return m_main; }

private:
    // With ZARVO_REPORT_FIRST_SCAN set: once the first scan has filled the file list and the
    // list has been drawn, one line on standard output, and the event loop ends. For the
    // start-up benchmark, which times the window to that line.
    void ReportFirstScan();

    const ResourceModule& m_module;
    std::string m_helpDocument;
    SystemColours m_colours;
    std::unique_ptr<QtMessageBoxes> m_boxes;
    std::unique_ptr<QtSettingsDialogs> m_dialogs;
    std::unique_ptr<HostClock> m_clock;
    std::unique_ptr<QtInputDialog> m_input;
    std::unique_ptr<ZarvoFrame> m_frame;
    ZarvoMain* m_main { nullptr }; // the frame's client, deleted with it
};

}
