// Serves one automation object to the user's other processes on a local socket, one JSON-RPC line a call.
#pragma once

#include "platform/core/automation/automation.h"
#include "platform/core/locks.h"

#include <QObject>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace zek::automation {

/// Calls run on the server's thread from its event loop, in order for each caller. While one is held by a message
/// box, another caller's may start.
class Server : public QObject {
    Q_OBJECT

public:
    /// Claims the ProgID. Callers can connect at once, and are answered after serve().
    explicit Server(const QString& progId);
    ~Server() override;

    /// False when another process serves the ProgID.
    bool isOwner() const { return m_lock.isHeld(); }
    /// The object is borrowed for as long as the server lives.
    void serve(Object& object);
    int clientCount() const { return m_clientCount; }
    /// Takes no more clients, before the program ends: one that connects now finds nobody, and starts another
    /// server, which gets the ProgID once this one is gone.
    void close();

signals:
    void lastClientLeft();

private:
    void acceptClients();
    void answer(QLocalSocket* socket);
    void dropClient(QLocalSocket* socket);
    class Heartbeat;

    NamedLock m_lock;
    std::unique_ptr<QLocalServer> m_server;
    Object* m_object = nullptr;
    int m_clientCount = 0;
    bool m_closed = false;
    std::unique_ptr<Heartbeat> m_heartbeat;
    /// Runs while a call does, to show that the event loop does too.
    QTimer* m_loopTick = nullptr;
};

} // namespace zek::automation
