// A TCP listener that only this user's programs on this computer can reach.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace zek::net {

/// A connection from another user's process is reset as soon as it is accepted. Receivers of its signal must not
/// destroy it.
class LocalListener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~LocalListener() override;

    /// On 127.0.0.1; with port 0 the system chooses one.
    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    /// Signals the connections that are waiting, without waiting for the event loop.
    void acceptPending();
    void close();

signals:
    /// The receiver takes the socket over, with `TcpConnection::adopt`.
    void accepted(int descriptor);

private:
    int m_descriptor = -1;
    quint16 m_port = 0;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zek::net
