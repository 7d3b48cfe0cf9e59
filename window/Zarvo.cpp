#include "Zarvo.h"
#include "ClientPlaceholder.h"
#include "ZarvoFrame.h"
#include <QScreen>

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
}

Zarvo::~Zarvo() = default;

void Zarvo::InitMainWindow()
{
    // The main window takes the placeholder's place as the client.
    auto* client = new ClientPlaceholder;
    m_frame = std::make_unique<ZarvoFrame>(m_module, HelpDocumentPath(m_programDirectory), client);
    m_frame->PlaceOn(*primaryScreen());
}

int Zarvo::Run()
{
    InitMainWindow();
    m_frame->show();
    return exec();
}

}
