#include "platform/core/automation/automation_server.h"

#include "platform/core/automation/automation_wire.h"
#include "platform/core/local_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace zek::automation {
namespace {

constexpr qint64 longestRequest = 16 << 20;
constexpr int invalidRequestCode = -32600;
constexpr int callFailedCode = -32000;
constexpr const char* busyProperty = "busy";

QJsonObject failure(const QJsonValue& id, int code, const QString& message)
{
    return {{"id", id.isUndefined() ? QJsonValue() : id}, {"error", QJsonObject{{"code", code}, {"message", message}}}};
}

QJsonObject execute(Object& object, const QByteArray& requestLine)
{
    const QJsonObject request = QJsonDocument::fromJson(requestLine).object();
    if (!request["method"].isString())
        return failure(request["id"], invalidRequestCode, "Invalid request");
    try {
        const Reply reply = object.invoke(request["method"].toString(), request["params"].toArray().toVariantList());
        QJsonObject result{{"value", wire::toJson(reply.result)}, {"outputs", wire::toJson(reply.outputs)}};
        if (!reply.notes.isEmpty())
            result["notes"] = QJsonArray::fromStringList(reply.notes);
        return {{"id", request["id"]}, {"result", result}};
    } catch (const std::exception& error) {
        return failure(request["id"], callFailedCode, QString::fromUtf8(error.what()));
    }
}

} // namespace

/// Tells each client whose call runs that it is being worked on, from a thread of its own, so that a call which keeps
/// the event loop from running, as one that opens a large record, is told from a program that has stopped: it speaks
/// for each period in which the event loop ran, as under a message box, or the program's thread worked. A stopped
/// program stops this thread too, and one whose thread waits on nothing that comes is silent.
class Server::Heartbeat {
public:
    explicit Heartbeat(Milliseconds period)
        : m_period(period), m_programThread(::pthread_self()), m_thread([this](std::stop_token stop) { beat(stop); })
    {
    }

    ~Heartbeat()
    {
        m_thread.request_stop();
        m_thread.join();
        for (const int copy : m_calling)
            ::close(copy);
    }

    void loopRan() { ++m_loopTicks; }
    /// Between these two, only this thread writes to the socket. It writes to a copy of the descriptor, so that a
    /// connection which ends meanwhile cannot hand the number to another file or connection of the program's.
    int callStarted(int socket)
    {
        const int copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
        const std::scoped_lock lock(m_mutex);
        if (copy >= 0)
            m_calling.insert(copy);
        return copy;
    }
    void callEnded(int copy)
    {
        if (copy < 0)
            return;
        const std::scoped_lock lock(m_mutex);
        m_calling.erase(copy);
        ::close(copy);
    }

private:
    std::chrono::nanoseconds programThreadTime() const
    {
        clockid_t clock{};
        timespec time{};
        if (::pthread_getcpuclockid(m_programThread, &clock) != 0 || ::clock_gettime(clock, &time) != 0)
            return {};
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    void beat(const std::stop_token& stop)
    {
        // Less than this, and the thread only woke now and then.
        constexpr int leastShareOfWork = 100;
        const QByteArray working = wire::line({{"method", wire::workingMethod}});
        int lastTicks = m_loopTicks;
        std::chrono::nanoseconds lastTime = programThreadTime();
        std::mutex sleeping;
        std::condition_variable_any wake;
        std::unique_lock sleep(sleeping);
        while (!wake.wait_for(sleep, stop, m_period, [] { return false; }) && !stop.stop_requested()) {
            const int ticks = m_loopTicks;
            const std::chrono::nanoseconds time = programThreadTime();
            const bool worked = ticks != lastTicks || time - lastTime >= m_period / leastShareOfWork;
            lastTicks = ticks;
            lastTime = time;
            if (!worked)
                continue;
            // Not waiting for room, since the program's thread may wait for the lock; a line this short goes whole
            // or not at all.
            const std::scoped_lock lock(m_mutex);
            for (const int socket : m_calling)
                ::send(socket, working.data(), size_t(working.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }

    const Milliseconds m_period;
    const pthread_t m_programThread;
    std::atomic<int> m_loopTicks = 0;
    std::mutex m_mutex;
    std::set<int> m_calling;
    std::jthread m_thread;
};

Server::Server(const QString& progId) : m_lock(servedName(progId), 0ms)
{
    if (!isOwner())
        return;
    QLocalServer::removeServer(wire::socketPath(progId));
    m_server = std::make_unique<QLocalServer>();
    m_server->listen(wire::socketPath(progId));
}

Server::~Server()
{
    m_heartbeat.reset();
    // A call that made the program quit is still owed its answer.
    if (m_server) {
        for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>()) {
            socket->disconnect(this);
            socket->flush();
        }
    }
}

void Server::serve(Object& object)
{
    if (!m_server)
        return;
    m_object = &object;
    m_heartbeat = std::make_unique<Heartbeat>(scaled(wire::workingPeriod));
    m_loopTick = new QTimer(this);
    m_loopTick->setInterval(scaled(wire::workingPeriod) / 2);
    connect(m_loopTick, &QTimer::timeout, this, [this] { m_heartbeat->loopRan(); });
    connect(m_server.get(), &QLocalServer::newConnection, this, &Server::acceptClients);
    acceptClients();
}

void Server::close()
{
    m_closed = true;
    if (m_server)
        m_server->close();
}

void Server::acceptClients()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_closed) {
            delete socket;
            continue;
        }
        if (const QString foreign = foreignPeer(*socket); !foreign.isEmpty()) {
            qWarning("A call to %s was refused: %s", qPrintable(m_server->fullServerName()), qPrintable(foreign));
            delete socket;
            continue;
        }
        ++m_clientCount;
        socket->write(wire::line({{"method", wire::readyMethod}}));
        socket->flush();
        // Queued, so that a call which runs an event loop does not do so inside the socket's own notification.
        const auto answerLater = [this, client = QPointer(socket)] {
            QMetaObject::invokeMethod(
                this, [this, client] { answer(client); }, Qt::QueuedConnection);
        };
        connect(socket, &QLocalSocket::readyRead, this, answerLater);
        connect(socket, &QLocalSocket::disconnected, this, answerLater);
        answerLater();
    }
}

void Server::answer(QLocalSocket* socket)
{
    if (!socket || socket->property(busyProperty).toBool())
        return;

    const QPointer self(this);
    socket->setProperty(busyProperty, true);
    m_loopTick->start();
    while (socket->isOpen() && socket->canReadLine()) {
        // A line that the socket still holds would be cut by the heartbeat's.
        const int told = socket->bytesToWrite() == 0 ? m_heartbeat->callStarted(int(socket->socketDescriptor())) : -1;
        const QJsonObject reply = execute(*m_object, socket->readLine());
        if (!self)
            return;
        m_heartbeat->callEnded(told);
        if (socket->state() == QLocalSocket::ConnectedState) {
            socket->write(wire::line(reply));
            socket->flush();
        }
    }
    socket->setProperty(busyProperty, false);
    const auto sockets = m_server->findChildren<QLocalSocket*>();
    if (std::ranges::none_of(sockets, [](const QLocalSocket* other) { return other->property(busyProperty).toBool(); }))
        m_loopTick->stop();

    if (socket->state() != QLocalSocket::ConnectedState || socket->bytesAvailable() > longestRequest)
        dropClient(socket);
}

void Server::dropClient(QLocalSocket* socket)
{
    socket->disconnect(this);
    delete socket;
    if (--m_clientCount == 0)
        emit lastClientLeft();
}

} // namespace zek::automation
