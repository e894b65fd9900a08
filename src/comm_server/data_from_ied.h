// One client of a redirector, with the connection to the recorder that serves it alone.
#pragma once

#include "comm_server/keep_alive_filter.h"
#include "platform/net/tcp_connection.h"

#include <QTimer>

namespace zek::skiffer {

/// How long a recorder may take to accept a connection.
inline constexpr Milliseconds deviceConnectTimeout = 30s;

/// Deletes itself when the client has gone.
class cDataFromIED : public QObject {
    Q_OBJECT

public:
    cDataFromIED(int clientDescriptor, const QString& address, quint16 port, QObject* parent);

    /// Passes on what the client has sent so far.
    void relayPending() { m_client.receivePending(); }

private:
    void onClientData(const QByteArray& block);
    void onDeviceConnected();
    void onDeviceData(const QByteArray& block);
    void onDeviceEnded();
    void refuseWaitingBlocks();
    void applyBackPressure();

    net::TcpConnection m_client;
    net::TcpConnection m_device;
    KeepAliveFilter m_filter;
    QTimer m_connectTimeout;
    int m_waitingBlocks = 0; ///< Sent by the client before the recorder has accepted the connection.
    bool m_deviceReached = false;
};

} // namespace zek::skiffer
