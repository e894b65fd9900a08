#include "comm_server/link_attempt.h"

#include "comm_server/command_session.h"
#include "comm_server/data_from_ied.h"
#include "comm_server/hang_up.h"
#include "comm_server/link_table.h"
#include "platform/core/text.h"

namespace zek::skiffer {

namespace {

constexpr Milliseconds dialTimeout = 180s;
constexpr qsizetype maxNumberLength = 128;
constexpr qsizetype maxReasonLength = 255;
constexpr char timedOut[] = "Timeout on connect";
constexpr char refused[] = "Connection refused";

/// By `net::DialState`. The leading blank tells the client that this is not the reply yet.
constexpr const char* progressLines[] = {
    " Opening Port",   " Port Open",      " Dialing",    " Device Connected",    " All Devices Connected",
    " Authenticating", " Verifying User", " Logging in", " Connection Complete",
};
static_assert(std::size(progressLines) == std::size_t(net::DialState::Connected) + 1);

QByteArray dialErrorText(int error, const QString& entry)
{
    switch (error) {
    case net::dial_error::PortAlreadyOpen:
        return "Connection already in use";
    case net::dial_error::EntryNotFound:
        return toAnsi(format("No %s dial-up networking entry exists", entry));
    default:
        return toAnsi(format("Could not dial out 'cause %d", error));
    }
}

} // namespace

LinkAttempt::LinkAttempt(CommandSession& client, cLinkTable& table, const QByteArray& name, quint16 devicePort,
                         QObject* parent)
    : QObject(parent), m_client(&client), m_table(table), m_name(name), m_devicePort(devicePort)
{
    client.owe(*this);
    connect(&client, &CommandSession::closed, this, [this] { fail({}); });
    connect(&m_timeout, &QTimer::timeout, this, [this] { fail(timedOut); });
    connect(&m_trial, &net::TcpConnection::ended, this, &LinkAttempt::failToReach);
    connect(&m_trial, &net::TcpConnection::connected, this, &LinkAttempt::onDeviceReached);
    connect(&m_dialler, &net::Dialler::progressed, this, &LinkAttempt::onDialProgress);
    connect(&m_dialler, &net::Dialler::failed, this, [this](const QString& reason) {
        const QString unknown = format("Unknown Error, code %d", net::dial_error::Disconnected);
        fail(toAnsi(reason.isEmpty() ? unknown : reason.left(maxReasonLength)));
    });
}

void LinkAttempt::dial(const QString& entry, const QByteArray& number)
{
    if (const int error = m_dialler.dial(entry, fromAnsi(number.left(maxNumberLength)))) {
        fail(dialErrorText(error, entry));
        return;
    }
    m_dialling = true;
    m_timeout.start(scaled(dialTimeout));
}

void LinkAttempt::reach(const QByteArray& address)
{
    m_address = address;
    m_timeout.start(scaled(deviceConnectTimeout));
    if (!m_trial.open(fromAnsi(address), m_devicePort))
        failToReach();
}

void LinkAttempt::failToReach()
{
    // Nothing listens at the recorder's port: that is no wait that ran out.
    if (m_trial.error() == std::errc::connection_refused)
        fail(refused);
    else if (m_trial.error() == std::errc::too_many_files_open)
        fail(tooManyPending);
    else
        fail(timedOut);
}

void LinkAttempt::onDialProgress(net::DialState state)
{
    if (m_finished)
        return;
    m_client->sendLine(progressLines[int(state)]);
    if (state != net::DialState::Connected)
        return;
    if (const auto addresses = m_dialler.link()->addresses())
        reach(toAnsi(addresses->remote));
    else
        fail("Could not retrieve connection information");
}

void LinkAttempt::onDeviceReached()
{
    // A client that has just left must not be given a link; one that has only stopped sending still gets it.
    m_client->receivePending();
    if (!m_finished && m_client->hasLeft())
        fail({});
    if (m_finished)
        return;

    std::unique_ptr<cDataToIED> redirector;
    if (!m_table.leadsTo(m_name, m_address, m_devicePort)) {
        redirector = std::make_unique<cDataToIED>(fromAnsi(m_address), m_devicePort);
        if (redirector->GetPort() == 0) {
            fail("No memory for connection");
            return;
        }
    }
    m_table.AddUser(m_name, m_address, m_devicePort, m_dialler.link(), std::move(redirector));
    m_client->sendPortReply(m_table.Find(m_name)->redirector->GetPort(), m_address);
    finish();
    deleteLater();
}

void LinkAttempt::fail(const QByteArray& text)
{
    if (m_finished)
        return;
    finish();
    const auto reply = [this, text] {
        if (m_client)
            m_client->sendFailure(text);
        deleteLater();
    };
    // The reply waits for the line, so that the client can dial again at once.
    if (m_dialler.link())
        hangUp(*m_dialler.link(), this, reply);
    else
        reply();
}

void LinkAttempt::finish()
{
    m_finished = true;
    m_dialling = false;
    m_timeout.stop();
    m_trial.close();
}

} // namespace zek::skiffer
