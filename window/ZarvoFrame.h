#pragma once
// The frame: title, icon and menu 1000 around its client, at its fixed place and size, without
// sizing border or maximize box. On a screen too small for it (a large scale) the frame takes
// the screen's free area and the client scrolls inside it, so every control stays in reach.
// Every menu command reaches Dispatch; the frame carries out the exit, help and About commands
// and passes the rest to its client.
#include "FrameClient.h"
#include "resources/ResourceModule.h"
#include "settings/DocumentTitle.h"
#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

class QScreen;
class QScrollArea;

namespace zarvo {

class HelpWindow;

class ZarvoFrame final : public QMainWindow, public DocumentTitle {
    Q_OBJECT
public:
    // `client` is both the widget shown inside and the handler of its commands.
    template <typename Client>
    ZarvoFrame(const ResourceModule& module, const QString& helpDocument, Client* client)
        : ZarvoFrame(module, helpDocument, client, *client)
    {
    }

    void SetDocTitle(std::string_view docTitle, int index) override;
    void PlaceOn(const QScreen& screen);
    // The area that shows the client, scrolled where the frame is smaller than the client.
    QScrollArea& ClientArea() const { return *m_clientArea; }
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
    // The window system's caption and borders become known once the frame is shown: the frame
    // is fitted to the screen again then.
    void moveEvent(QMoveEvent* event) override;

private:
    ZarvoFrame(const ResourceModule& module, const QString& helpDocument, QWidget* client, FrameClient& commands);
    void BuildMenu();
    bool HandlesItself(int id) const;
    void ShowAbout();
    void FitOnScreen(const QScreen& screen, QPoint wantedAt);
    QSize BorderSize() const;

    const ResourceModule& m_module;
    FrameClient& m_client;
    HelpWindow* m_help;
    QScrollArea* m_clientArea;
    QSize m_wantedSize;
    QSize m_fittedBorder { -1, -1 };
    QPoint m_wantedAt;
    std::map<int, QAction*> m_actions;
    std::function<std::string()> m_summary;
};

}
