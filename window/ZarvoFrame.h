#pragma once
// The frame: title, icon and menu 1000 around its client, at its fixed place and size, without
// sizing border or maximize box. Every menu command reaches Dispatch; the frame carries out the
// exit, help and About commands and passes the rest to its client.
#include "FrameClient.h"
#include "resources/ResourceModule.h"
#include "settings/DocumentTitle.h"
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

class QScreen;

namespace zarvo {

class HelpWindow;

class ZarvoFrame final : public QMainWindow, public DocumentTitle {
    Q_OBJECT
public:
    // `client` is both the widget shown inside and the handler of its commands.
    template<typename Client>
    ZarvoFrame(const ResourceModule& module, const QString& helpDocument, Client* client)
        : ZarvoFrame(module, helpDocument, client, *client)
    {
    }

    void SetDocTitle(std::string_view docTitle, int index) override;
    void PlaceOn(const QScreen& screen);
    void Dispatch(int id);
    // Enables each command that the frame or its client handles, greys the others.
    void UpdateCommands();

    QAction* Action(int id) const;
    HelpWindow& Help() const { return *m_help; }
    // The About box's summary; the live system figures unless a test gives its own.
    void SetSummarySource(std::function<std::string()> summary) { m_summary = std::move(summary); }

    static constexpr const char* Title = "Zarvo";
    static constexpr const char* CommandProperty = "zarvoCommand";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ZarvoFrame(const ResourceModule& module, const QString& helpDocument, QWidget* client, FrameClient& commands);
    void BuildMenu();
    bool HandlesItself(int id) const;
    void ShowAbout();

    const ResourceModule& m_module;
    FrameClient& m_client;
    HelpWindow* m_help;
    std::map<int, QAction*> m_actions;
    std::function<std::string()> m_summary;
};

}
