#include "console/bridgedeck_app.h"

#include "comm_server/command_port.h"
#include "console/about_dlg.h"
#include "console/bridgedeck_frame.h"
#include "console/commands.h"
#include "console/devices/select_ied_child.h"
#include "console/main_menu/main_menu_frame.h"
#include "console/settings/console_settings.h"
#include "console/splash_wnd.h"
#include "console/system_doc.h"
#include "device_comms/link/comm_base.h"
#include "device_comms/link/link_errors.h"
#include "error_handler/bridgedeck_mishap.h"
#include "platform/core/automation/automation.h"
#include "platform/core/desktop.h"
#include "platform/core/locks.h"
#include "platform/core/prompts.h"
#include "platform/net/dial_up.h"
#include "platform/net/peer_user.h"
#include "platform/net/ports.h"

#include <QApplication>
#include <QDir>

namespace zek::bridgedeck {

namespace {
constexpr Milliseconds longestHangUp = 10s;
constexpr Milliseconds longestServerExit = 2s;
/// How long a new server may take before it listens.
constexpr Milliseconds longestServerStart = 10s;
} // namespace

cBridgedeckApp::cBridgedeckApp(std::vector<PlugInTemplate> plugIns) : m_plugIns(std::move(plugIns))
{
    handle(Command::About, [this] { cAboutDlg(mainWindow()).exec(); });
    handle(Command::Exit, [this] { m_mainWindow->requestClose(); });
}

cBridgedeckApp::~cBridgedeckApp()
{
    linkwell::cCommBase::SetServerStarter({});
    // The frames need the document, and their links need the server, until they are gone.
    m_mainWindow.reset();
    m_document.reset();
    const bool serverRan = m_server.state() != QProcess::NotRunning;
    m_server.terminate();
    m_server.waitForFinished(int(longestServerExit.count()));
    // Ended from outside, it could not take back the note of where it listened.
    if (serverRan)
        net::forgetStaleSkifferPort();
}

std::optional<int> cBridgedeckApp::start(const QStringList& arguments)
{
    // Comes first, so that a second start leaves the running console's server alone.
    m_instance = std::make_unique<SingleInstance>("Bridgedeck");
    if (!m_instance->isPrimary()) {
        const QString fault = m_instance->notifyPrimary();
        if (fault.isEmpty())
            return EXIT_SUCCESS;
        prompts::error(QStringLiteral("Bridgedeck is running already, but this start could not be handed to it at "
                                      "%1: %2.")
                           .arg(QDir::toNativeSeparators(m_instance->socketPath()), fault));
        return EXIT_FAILURE;
    }
    QObject::connect(m_instance.get(), &SingleInstance::anotherStarted, [this] { raiseMainWindow(); });

    QApplication::setWindowIcon(suiteIcon("console-application"));
    CSplashWnd::EnableSplash(!arguments.contains(automation::embeddingArgument, Qt::CaseInsensitive));
    CSplashWnd::ShowSplash();
    InitApplication();
    // One without its main window has said why, and ends as one that was closed.
    return InitInstance() ? std::nullopt : std::optional(EXIT_SUCCESS);
}

void cBridgedeckApp::InitApplication()
{
    prepareUserSettings();
    restartServer();
    linkwell::cCommBase::SetServerStarter([this] { return replaceLostServer(); });
}

bool cBridgedeckApp::InitInstance()
{
    m_document = std::make_unique<cSystemDoc>(m_plugIns);
    m_mainWindow = std::make_unique<cBridgedeckFrame>(this);
    if (!keelson::cBridgedeckWorksheet::open(std::make_unique<cMainMenuFrame>(), keelson::viewClass<cSelectIEDChild>(),
                                             *m_mainWindow)) {
        const mishap::cBridgedeckMishap report(mishap::FrameworkModule, mishap::framework_error::CannotCreateFrame,
                                               true, false, true);
        return false;
    }
    m_mainWindow->show();
    HangUpStaleDialUps();
    return true;
}

bool cBridgedeckApp::restartServer()
{
    // Skiffer would refuse every program of the user's, and nothing could stop it: none is started, and each start
    // would only leave one more behind.
    if (const std::error_code failure = net::peerLookupFailure()) {
        linkwell::reportUnusableServer(failure);
        return false;
    }
    const auto stopped = skiffer::cCommandPort::stopServer();
    // One that still ran, but did not answer, was ended here rather than had ended.
    m_serverWasRunning = stopped == skiffer::cCommandPort::StopOutcome::StillRunning ||
                         stopped == skiffer::cCommandPort::StopOutcome::CannotTell ||
                         m_server.state() != QProcess::NotRunning;
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
    m_server.setStandardInputFile(QProcess::nullDevice());
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(siblingProgram("Skiffer"), {"-d"});
    // Without a server the console still works offline, and each attempt to connect says what is missing.
    if (!m_server.waitForStarted())
        return false;
    raiseProcessPriority(m_server.processId());
    return true;
}

bool cBridgedeckApp::replaceLostServer()
{
    const bool listening =
        restartServer() &&
        waitUntil([this] { return m_server.state() == QProcess::NotRunning || skiffer::cCommandPort().open(); },
                  longestServerStart) &&
        m_server.state() != QProcess::NotRunning;
    const QString was = m_serverWasRunning ? "Skiffer had stopped answering" : "Skiffer had ended";
    const QString text = was + (listening ? ", and a new one was started." : ", and a new one could not be started.");
    linkwell::reportText(text, linkwell::Report::Log);
    if (listening)
        prompts::inform(text, "Skiffer");
    return listening;
}

void cBridgedeckApp::raiseMainWindow()
{
    if (!m_mainWindow)
        return;
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    for (QWidget* window : {static_cast<QWidget*>(m_mainWindow.get()), QApplication::activeModalWidget()}) {
        if (window) {
            window->raise();
            window->activateWindow();
        }
    }
}

void cBridgedeckApp::HangUpStaleDialUps()
{
    for (const net::DialUpLink& link : net::dialUpLinks()) {
        if (link.entry() != net::serialEntry && link.entry() != net::modemEntry)
            continue;
        link.hangUp();
        waitUntil([&link] { return !link.isUp(); }, longestHangUp, UserInput::Hold);
    }
}

} // namespace zek::bridgedeck
