// Making, joining and leaving a link.
#include "device_comms/link/comm_base.h"

#include "console_framework/core/update_hints.h"
#include "console_framework/ui/console_notice.h"
#include "console_framework/ui/dialogs/dly_can_dlg.h"
#include "console_framework/ui/dialogs/progress_dlg.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/link_errors.h"
#include "device_comms/link/server_command_socket.h"
#include "device_comms/link/system_doc.h"
#include "device_comms/services/cdr.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/net/peer_user.h"
#include "platform/net/ports.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>

namespace zek::linkwell {

namespace {

namespace comm_error = mishap::comm_error;

constexpr Milliseconds dialPatience = 3s;
/// Longer than Skiffer spends on a dial and its trial connection.
constexpr Milliseconds unattendedDialTimeout = 220s;
constexpr int rebootSeconds = 35;

QPointer<QLabel> statusLabel;
/// The link is made, but the recorder has not answered on it yet.
bool awaitingFirstAnswer = false;
/// How many of each device's links this process has ended.
QHash<QString, int> endedLinks;

const sICMessage quitMessage{"SYST", "QUIT", QByteArray(1, '\0')};
const sICMessage saveToBaseMemoryMessage{"CNFG", "SDOC", {}};

std::function<bool()>& serverStarter()
{
    static std::function<bool()> starter;
    return starter;
}

bool openServer(cServerCommandSocket& server)
{
    if (server.open())
        return true;
    // Given up by the user: the one that listens is there, and may answer yet.
    if (server.wasOpenCancelled())
        return false;
    // No server could serve this user then, and a new one would not start.
    if (const std::error_code failure = net::peerLookupFailure()) {
        reportUnusableServer(failure);
        return false;
    }
    // The user's own has gone; the port may be another user's by now.
    if (serverStarter() && serverStarter()() && server.open())
        return true;
    reportError(comm_error::SkifferNotFound, Report::LogAndShow);
    return false;
}

/// The fields of the connect after its word.
QStringList connectCommand(eConnectMode mode, const QString& address, const QString& deviceName)
{
    const QString port = QString::number(net::devicePort());
    if (mode == eConnectMode::Serial)
        return {"serial", "1", port, deviceName};
    return {mode == eConnectMode::Modem ? "modem" : "network", address, port, deviceName};
}

/// Gives the reply, or after Cancel the last progress line; nothing when the server has gone or never answers.
std::optional<QByteArray> followDial(cServerCommandSocket& server, keelson::cDlyCanDlg* dialog, const cCommBase& status)
{
    const QDeadlineTimer deadline(scaled(unattendedDialTimeout));
    const auto cancelled = [dialog] { return dialog && dialog->isCancelled(); };
    QByteArray lastLine;
    while (true) {
        if (const auto line = server.takeLine(dialPatience, cancelled)) {
            lastLine = *line;
            if (!lastLine.startsWith(' '))
                return lastLine;
            status.SetStatusBarText(fromAnsi(lastLine).trimmed());
        } else if (cancelled()) {
            return lastLine;
        } else if (server.isLinkDown() || (!dialog && deadline.hasExpired())) {
            return std::nullopt;
        } else if (dialog) {
            dialog->EnableCancel();
        }
    }
}

void awaitReboot()
{
    keelson::cProgressDlg dialog(nullptr, "Save To Base Memory",
                                 "VORAN is rebooting due to the above action, please wait...", rebootSeconds);
    for (QPushButton* cancel : dialog.findChildren<QPushButton*>())
        cancel->hide();
    for (int second = 0; second < rebootSeconds; ++second) {
        dialog.SetProgress(second);
        zek::pause(1s, UserInput::Hold);
    }
}

} // namespace

void cCommBase::SetServerStarter(std::function<bool()> starter)
{
    serverStarter() = std::move(starter);
}

bool cCommBase::s_stopSending = false;
bool cCommBase::s_linkGivenUp = false;
bool cCommBase::s_linkEnded = false;
int cCommBase::s_cancelledLogIns = 0;

cCommBase::cCommBase(const QString& deviceName, const QString& moduleName)
    : m_deviceName(deviceName), m_moduleName(moduleName)
{
    // A link known to be lost is not joined again: its login would fail and say so before the program's question.
    if (s_linkGivenUp)
        return;
    s_stopSending = false;
    CheckConnect();
}

cCommBase::~cCommBase()
{
    GoodBye();
    closeDataConnection();
}

bool cCommBase::Connect(eConnectMode mode, QLabel* statusPane, const QString& address, keelson::cDlyCanDlg* dialog)
{
    statusLabel = statusPane;
    m_lastServerError.clear();
    m_connected = makeLink(mode, address, dialog);
    // After the link is made: the end of the old one may be told while it is made.
    if (m_connected)
        s_stopSending = s_linkGivenUp = s_linkEnded = false;
    // Until the recorder itself has answered.
    awaitingFirstAnswer = m_connected;
    SetStatusBarText(m_connected ? "Connecting..." : QString());
    updateViews(m_connected ? keelson::HintConnected : keelson::HintDisconnected);
    return m_connected;
}

bool cCommBase::makeLink(eConnectMode mode, const QString& address, keelson::cDlyCanDlg* dialog)
{
    const QStringList command = connectCommand(mode, address, m_deviceName);
    if (!std::ranges::all_of(command, cServerCommandSocket::isValidField)) {
        reportError(comm_error::ServerError, Report::Show, "ERROR;Connect line not valid, programming error");
        return false;
    }
    cServerCommandSocket server;
    if (!openServer(server))
        return false;

    SetStatusBarText("Connecting...");
    server.sendCommand(skConnect, command);
    const auto reply = mode == eConnectMode::Network ? server.takeReply(skConnect) : followDial(server, dialog, *this);
    // Makes the server give up a connect that is still running, before any message box delays that.
    server.abandon();
    return reply ? openDataConnection(*reply, false) : recoverFromSilence();
}

bool cCommBase::recoverFromSilence()
{
    reportText("Did not receive reply from Skiffer", Report::LogAndShow);
    CheckConnect();
    if (m_connected)
        return true;
    Disconnect();
    cServerCommandSocket::ask(skCleanup, {m_deviceName});
    SetStatusBarText();
    reportText("Cancelled at user request", Report::LogAndShow);
    return false;
}

bool cCommBase::openDataConnection(const QByteArray& portReply, bool logInvalidReply)
{
    const QString line = fromAnsi(portReply);
    const QStringList fields = line.trimmed().split(';');
    const auto port = fields.size() == 3 ? net::portIn(fields[1].toLatin1()) : std::nullopt;
    if (fields.size() != 3 || fields.contains(QString()) || fields[0] == "ERROR" || !port) {
        SetStatusBarText();
        if (logInvalidReply)
            reportError(comm_error::ServerError, Report::LogAndShow, line);
        else if (m_showServerErrors)
            reportError(comm_error::ServerError, Report::Show, line);
        else
            m_lastServerError = line.trimmed();
        return false;
    }
    m_countedOnLink = endedLinks.value(m_deviceName);
    m_deviceAddress = fields[2];

    closeDataConnection();
    const auto socket = std::make_shared<cLinkSocket>([this] { LostConnection(); }, [this] { ClosedConnection(); });
    if (!socket->Open(*port)) {
        if (logInvalidReply && socket->wasEndedAtOnce()) {
            // Joining a link that Skiffer still listed, whose recorder has gone meanwhile: the link is lost, and
            // the program's question about it says so.
            reportError(comm_error::ConnectFailed, Report::Log, socket->lastError());
            tellUnanswered();
            return false;
        }
        reportError(comm_error::ConnectFailed, Report::LogAndShow, socket->lastError());
        reportError(comm_error::ServerError, Report::LogAndShow, line);
        return false;
    }
    m_socket = socket;
    m_linkLost = false;
    return true;
}

bool cCommBase::CheckConnect()
{
    m_connected = false;
    closeDataConnection();
    if (!cServerCommandSocket::isValidField(m_deviceName)) {
        reportError(comm_error::ServerError, Report::LogAndShow, "Invalid device name");
        return false;
    }
    m_logInCancelled = false;
    std::optional<QByteArray> reply;
    {
        // Skiffer answers at once; one that keeps the check waiting is counted, and its Cancel ends the check as that
        // of the login does.
        const cAnswerWait wait(keelson::mainWindow(), m_deviceName, skCheck.text, cAnswerWait::Shown::OnceNoticed,
                               "Skiffer");
        cServerCommandSocket server;
        if (!openServer(server))
            return wait.isCancelled() && noteCheckCancelled();
        SetActivityText(skCheck.text);
        const auto endActivity = qScopeGuard([] { SetActivityText(); });
        if (!server.sendCommand(skCheck, {m_deviceName, QString::number(net::devicePort())})) {
            reportError(comm_error::ServerError, Report::LogAndShow, server.lastError());
            return false;
        }
        reply = server.takeReply(skCheck);
        if (!reply && wait.isCancelled())
            return noteCheckCancelled();
    }
    if (!reply || !reply->startsWith("OK"))
        return true;

    m_connected = openDataConnection(*reply, true);
    if (m_connected && logIn(LogInWait::Shown))
        return true;
    m_connected = false;
    closeDataConnection();
    if (m_logInCancelled)
        return noteCheckCancelled();
    // A login that found the link dead has told the program, which asks about it.
    if (!s_linkGivenUp)
        reportText("IED is connected but not communicating", Report::LogAndShow);
    return false;
}

bool cCommBase::noteCheckCancelled()
{
    // Given up by the user: the link is not lost, and the next request of any service starts afresh.
    m_logInCancelled = true;
    ++s_cancelledLogIns;
    reportText("Cancelled at user request", Report::Log);
    return false;
}

void cCommBase::Disconnect()
{
    updateViews(keelson::HintDisconnected);
    if (!m_connected)
        return;

    SetStatusBarText("Disconnecting");
    const DisconnectRequests requests = takeDisconnectRequests();
    if (requests.saveToBaseMemory)
        Send(saveToBaseMemoryMessage);
    if (requests.safeShutdown && cCDR(requests.currentDevice).SafeShutdown() != result::Ok)
        prompts::warn("The VORAN unit is unable to safely shut down at this time.\nPlease reconnect and try again.");
    endLink();
    SetStatusBarText();
    // Objects left over from the link must not go on to say "Connected" there; the next connect names a pane anew.
    statusLabel = nullptr;
    if (requests.saveToBaseMemory)
        awaitReboot();
}

void cCommBase::DisconnectConnectThrough()
{
    if (m_connected)
        endLink();
}

void cCommBase::endLink()
{
    if (m_socket)
        m_socket->Send(quitMessage.toBytes());
    closeDataConnection();
    m_connected = false;
    s_stopSending = true;
    ++endedLinks[m_deviceName];
    cServerCommandSocket::ask(skDisconnect, {m_deviceName});
    // One Cancel of a Skiffer that takes no connection ends the step: the cleanup would only wait as long again.
    if (!cServerCommandSocket::wasLastAskGivenUp())
        cServerCommandSocket::ask(skCleanup, {m_deviceName});
}

void cCommBase::GoodBye()
{
    if (m_linkLost)
        return;
    if (m_socket)
        m_socket->Send(quitMessage.toBytes());
    closeDataConnection();
    m_connected = false;
    // A goodbye from anyone whom the server has not counted would take another object's use away.
    if (std::exchange(m_countedOnLink, std::nullopt) == endedLinks.value(m_deviceName))
        cServerCommandSocket::ask(skGoodbye, {m_deviceName});
}

void cCommBase::closeDataConnection()
{
    if (const auto socket = std::exchange(m_socket, nullptr))
        socket->close();
}

void cCommBase::LostConnection()
{
    tellUnanswered();
    s_stopSending = true;
    m_linkLost = true;
}

void cCommBase::SetStatusBarText(const QString& text) const
{
    if (!text.isNull()) {
        if (statusLabel)
            statusLabel->setText(text);
        return;
    }
    // A link that the recorder has not yet answered on stays "Connecting...".
    if (!(awaitingFirstAnswer && m_connected && !s_linkGivenUp))
        showLinkState(m_connected && !s_linkGivenUp);
}

void cCommBase::noteAnswered()
{
    if (std::exchange(awaitingFirstAnswer, false) && !s_linkGivenUp)
        showLinkState(true);
}

void cCommBase::showLinkState(bool connected)
{
    if (!connected)
        awaitingFirstAnswer = false;
    if (statusLabel)
        statusLabel->setText(connected ? "Connected" : "Not Connected");
}

void cCommBase::SetActivityText(const QString& text)
{
    auto* bar = statusLabel ? qobject_cast<QStatusBar*>(statusLabel->parentWidget()) : nullptr;
    if (!bar)
        return;
    if (text.isEmpty())
        bar->clearMessage();
    else
        bar->showMessage(text);
}

} // namespace zek::linkwell
