// Tells a test what a running program shows, over a local socket in the folder that ZEK_INSPECTOR names.
#include "support/desktop/inspector/visible_controls.h"

#include <QApplication>
#include <QGenericPlugin>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>

namespace zek::test {
namespace {

/// A request is one line: the double-click interval to use from now on, in milliseconds, or nothing.
void answer(QLocalSocket* socket)
{
    if (!socket->canReadLine())
        return;
    if (const int interval = socket->readLine().trimmed().toInt(); interval > 0)
        QApplication::setDoubleClickInterval(interval);

    // A round trip to the X server fetches the input sent so far, and the timer lets it be handled first.
    QCursor::pos();
    QTimer::singleShot(5, socket, [socket] {
        socket->write(QJsonDocument(visibleControls()).toJson(QJsonDocument::Compact) + '\n');
        socket->disconnectFromServer();
    });
}

} // namespace

class InspectorPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "inspector.json")

public:
    QObject* create(const QString& /*key*/, const QString& /*specification*/) override
    {
        auto* server = new QLocalServer;
        connect(server, &QLocalServer::newConnection, server, [server] {
            while (QLocalSocket* socket = server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, socket, [socket] { answer(socket); });
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        const QString name = QString::number(QCoreApplication::applicationPid());
        QTimer::singleShot(0, server, [=] { server->listen(qEnvironmentVariable("ZEK_INSPECTOR") + '/' + name); });
        return server;
    }
};

} // namespace zek::test

#include "inspector.moc"
