// A connect command under way: the dial, if any, then the trial connection, then the reply.
#pragma once

#include "platform/net/dialler.h"
#include "platform/net/tcp_connection.h"

#include <QPointer>

namespace zek::skiffer {

class cLinkTable;
class CommandSession;

/// The answer to a connect that would hold more descriptors than a client, or the server, may.
inline constexpr char tooManyPending[] = "Too many connections pending";

/// Deletes itself at its end. One that fails, or whose client leaves, hangs up and makes no entry.
class LinkAttempt : public QObject {
    Q_OBJECT

public:
    LinkAttempt(CommandSession& client, cLinkTable& table, const QByteArray& name, quint16 devicePort, QObject* parent);

    void dial(const QString& entry, const QByteArray& number);
    void reach(const QByteArray& address);
    bool isDialling() const { return m_dialling; }

private:
    void onDialProgress(net::DialState state);
    void onDeviceReached();
    void fail(const QByteArray& text);
    void failToReach();
    void finish();

    QPointer<CommandSession> m_client;
    cLinkTable& m_table;
    QByteArray m_name;
    QByteArray m_address;
    quint16 m_devicePort;
    net::Dialler m_dialler;
    net::TcpConnection m_trial;
    QTimer m_timeout;
    bool m_dialling = false;
    bool m_finished = false;
};

} // namespace zek::skiffer
