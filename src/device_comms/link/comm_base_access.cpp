// Passwords and access levels. The recorder tells its passwords and leaves the checking to the console.
#include "console_framework/ui/console_notice.h"
#include "device_comms/link/answer_wait.h"
#include "device_comms/link/comm_base.h"
#include "device_comms/link/password_dlg.h"
#include "device_comms/link/requests.h"
#include "device_comms/link/server_command_socket.h"
#include "platform/core/bytes.h"
#include "platform/core/text.h"

namespace zek::linkwell {

namespace {

constexpr int passwordWidth = 20;
constexpr int loginSize = 3 * passwordWidth;
static_assert(pbLogIn.shortestReply == loginSize);

struct Level {
    eSecurityLevel level;
    const char* prompt;
    QString password;
};

/// From the lowest to the highest.
Level levels[] = {
    {eSecurityLevel::View, "Enter the VIEW level password", {}},
    {eSecurityLevel::Change, "Enter the CHANGE level password", {}},
    {eSecurityLevel::Service, "Enter the SERVICE level password", {}},
};

bool askPassword(const Level& level)
{
    while (true) {
        cPasswordDlg dialog(level.prompt, keelson::mainWindow());
        if (dialog.DoModal() != keelson::FirstButton)
            return false;
        if (equalsIgnoreCase(dialog.password(), level.password))
            return true;
    }
}

} // namespace

void cCommBase::SetPasswords(const QString& view, const QString& change, const QString& service)
{
    levels[0].password = view;
    levels[1].password = change;
    levels[2].password = service;
}

bool cCommBase::logIn(LogInWait shown, const sPBReadFromIED* forRequest)
{
    const auto socket = m_socket;
    m_logInCancelled = false;
    // A login made for a request waits as long as that request would.
    const sPBReadFromIED exchange = forRequest ? pbLogIn.awaitedFor(forRequest->timeout) : pbLogIn;
    const bool sent = Send({exchange.module, exchange.command, QByteArray(loginSize, '\0')});
    std::optional<QByteArray> reply;
    if (sent && shown == LogInWait::Shown) {
        // The user's clicks wait through the line's own pauses; a longer silence shows the window, which is modal,
        // so that only its Cancel is taken while the rest of the wait lets input through.
        cAnswerWait wait(keelson::mainWindow(), m_deviceName, "Checking for Connection",
                         cAnswerWait::Shown::OnceNoticed);
        reply = Receive(*socket, exchange, UserInput::Deliver, cAnswerWait::noticed,
                        [&wait] { return wait.isCancelled(); });
        m_logInCancelled = !reply && wait.isCancelled();
    } else if (sent) {
        // A login inside a wait that the user watches takes the Cancel of that wait's window: held, the user's key
        // or click would wait for the login's own time-out, which loses the link.
        reply = Receive(*socket, exchange, cAnswerWait::isAnyLive() ? UserInput::Deliver : UserInput::Hold);
    }
    if (!reply)
        return false;

    ByteReader reader(*reply);
    for (Level& level : levels) {
        level.password = reader.text(passwordWidth);
        while (level.password.endsWith(' '))
            level.password.chop(1);
        if (level.password.isEmpty())
            m_securityLevel = level.level;
    }
    return true;
}

bool cCommBase::HoldsSecurityLevel(eSecurityLevel wanted)
{
    if (m_securityLevel >= wanted)
        return true;
    const auto verdict = cServerCommandSocket::ask(skSecurity, {m_deviceName, QString::number(int(wanted))});
    if (verdict && verdict->startsWith("OK"))
        m_securityLevel = wanted;
    return m_securityLevel >= wanted;
}

eSecurityLevel cCommBase::RequestSecurityLevel(eSecurityLevel wanted)
{
    if (m_securityLevel >= wanted)
        return m_securityLevel;

    const QString number = QString::number(int(wanted));
    const auto verdict = cServerCommandSocket::ask(skSecurity, {m_deviceName, number});
    if (verdict && verdict->startsWith("OK"))
        return m_securityLevel = wanted;

    const Level* level = std::ranges::find(levels, wanted, &Level::level);
    if (level != std::end(levels) && askPassword(*level)) {
        m_securityLevel = wanted;
        cServerCommandSocket::ask(skSetSecurity, {m_deviceName, number});
    }
    return m_securityLevel;
}

} // namespace zek::linkwell
