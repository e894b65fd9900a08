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
    m_working = new QTimer(this);
    m_working->setInterval(scaled(wire::workingPeriod));
    connect(m_working, &QTimer::timeout, this, &Server::tellWorking);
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
    m_working->start();
    while (socket->isOpen() && socket->canReadLine()) {
        const QJsonObject reply = execute(*m_object, socket->readLine());
        if (!self)
            return;
        if (socket->state() == QLocalSocket::ConnectedState) {
            socket->write(wire::line(reply));
            socket->flush();
        }
    }
    socket->setProperty(busyProperty, false);
    const auto sockets = m_server->findChildren<QLocalSocket*>();
    if (std::ranges::none_of(sockets, [](const QLocalSocket* other) { return other->property(busyProperty).toBool(); }))
        m_working->stop();

    if (socket->state() != QLocalSocket::ConnectedState || socket->bytesAvailable() > longestRequest)
        dropClient(socket);
}

void Server::tellWorking()
{
    for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>()) {
        if (socket->property(busyProperty).toBool() && socket->state() == QLocalSocket::ConnectedState) {
            socket->write(wire::line({{"method", wire::workingMethod}}));
            socket->flush();
        }
    }
}

void Server::dropClient(QLocalSocket* socket)
{
    socket->disconnect(this);
    delete socket;
    if (--m_clientCount == 0)
        emit lastClientLeft();
}

} // namespace zek::automation
