// The console from its start to its end: the server, the shared document and the main window.
#pragma once

#include "console/plug_ins.h"

#include <QProcess>

#include <optional>

namespace zek {
class SingleInstance;
}

namespace zek::bridgedeck {

class cBridgedeckFrame;
class cSystemDoc;

class cBridgedeckApp : public CommandTarget {
public:
    explicit cBridgedeckApp(std::vector<PlugInTemplate> plugIns);
    /// Ends the Skiffer that this console started.
    ~cBridgedeckApp() override;

    /// Empty while the console runs; else the code with which the program is to end at once, as it does after
    /// raising the window of a console that is running.
    std::optional<int> start(const QStringList& arguments = {});

    // Null until the console has started.
    cSystemDoc* document() const { return m_document.get(); }
    cBridgedeckFrame* mainWindow() const { return m_mainWindow.get(); }

private:
    void InitApplication();
    bool InitInstance();
    /// False when no server could be started.
    bool restartServer();
    /// Starts the user's server again after it was lost, and tells the user; true once it listens.
    bool replaceLostServer();
    void raiseMainWindow();
    static void HangUpStaleDialUps();

    std::vector<PlugInTemplate> m_plugIns;
    std::unique_ptr<SingleInstance> m_instance;
    QProcess m_server;
    /// The Skiffer that the latest restart replaced was still running, only not answering.
    bool m_serverWasRunning = false;
    std::unique_ptr<cSystemDoc> m_document;
    std::unique_ptr<cBridgedeckFrame> m_mainWindow;
};

} // namespace zek::bridgedeck
