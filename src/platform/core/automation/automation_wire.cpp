#include "platform/core/automation/automation_wire.h"

#include "platform/core/files.h"
#include "platform/core/local_peer.h"
#include "platform/core/wait.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>

#include <map>

namespace zek::automation::wire {
namespace {

class Proxy : public Object {
public:
    explicit Proxy(const QString& progId) : m_progId(progId) { m_socket.connectToServer(socketPath(progId)); }

    bool waitForServer()
    {
        if (!m_socket.waitForConnected(int(scaled(longestSilence).count())))
            return false;
        if (const QString foreign = foreignPeer(m_socket); !foreign.isEmpty())
            throw Error(QStringLiteral("The server of %1 is not used: %2").arg(m_progId, foreign));
        waitWhileHeard([&] { return m_taken; });
        return m_taken;
    }

    bool notify(const QString& name) override
    {
        return isConnected() && m_socket.write(line({{"method", name}})) > 0 && m_socket.flush();
    }

protected:
    Reply dispatch(const QVariant& method, const QVariantList& inputs) override
    {
        const int id = ++m_lastId;
        if (isConnected())
            m_socket.write(line({{"id", id}, {"method", method.toString()}, {"params", toJson(inputs)}}));

        waitWhileHeard([&] { return m_answers.contains(id); });
        const auto answer = m_answers.extract(id);
        if (!answer)
            throw Error(QStringLiteral("The server of %1 ended before it answered").arg(m_progId));

        const QJsonValue error = answer.mapped().value("error");
        if (error.isObject())
            throw Error(error["message"].toString());
        const QJsonValue result = answer.mapped().value("result");
        Reply reply{result["value"].isNull() ? QVariant() : result["value"].toVariant(),
                    result["outputs"].toArray().toVariantList()};
        for (const QJsonValue note : result["notes"].toArray())
            reply.notes.append(note.toString());
        return reply;
    }

private:
    bool isConnected() const { return m_socket.state() == QLocalSocket::ConnectedState; }

    /// Until the condition holds or the server goes; throws when it says nothing for too long.
    void waitWhileHeard(const std::function<bool()>& condition)
    {
        QDeadlineTimer silence(scaled(longestSilence));
        const GiveUpWhen* giveUp = GiveUpWhen::current();
        const auto doneOrGone = [&] {
            if (collectAnswers())
                silence.setRemainingTime(scaled(longestSilence));
            return condition() || !isConnected() || silence.hasExpired() || (giveUp && giveUp->holds());
        };
        waitUntil(doneOrGone, noTimeout, giveUp ? UserInput::Deliver : UserInput::Hold);
        if (!condition() && isConnected() && giveUp && giveUp->holds())
            throw GivenUp(QStringLiteral("The call to the server of %1 was given up.").arg(m_progId));
        if (!condition() && isConnected())
            throw NoAnswer(QStringLiteral("The server of %1 is running, but does not answer.").arg(m_progId));
    }

    /// Answers are kept by id, because a timer may make another call while one is waiting. True when a line came.
    bool collectAnswers()
    {
        bool heard = false;
        while (m_socket.isOpen() && m_socket.canReadLine()) {
            heard = true;
            const QJsonObject answer = QJsonDocument::fromJson(m_socket.readLine()).object();
            if (answer.contains("id"))
                m_answers[answer["id"].toInt()] = answer;
            else
                m_taken = m_taken || answer["method"] == readyMethod;
        }
        return heard;
    }

    QString m_progId;
    QLocalSocket m_socket;
    int m_lastId = 0;
    std::map<int, QJsonObject> m_answers;
    bool m_taken = false;
};

} // namespace

QByteArray line(QJsonObject message)
{
    message["jsonrpc"] = "2.0";
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

QJsonValue toJson(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList && value.metaType() != QMetaType::fromType<QList<double>>())
        return QJsonValue::fromVariant(value);
    QJsonArray items;
    for (const QVariant& item : value.value<QVariantList>())
        items.append(toJson(item));
    return items;
}

QString socketPath(const QString& progId)
{
    return joinPath(runtimeFolder(), toBareFileName(servedName(progId)));
}

std::unique_ptr<Object> connect(const QString& progId)
{
    auto proxy = std::make_unique<Proxy>(progId);
    if (!proxy->waitForServer())
        return nullptr;
    return proxy;
}

} // namespace zek::automation::wire

namespace zek::automation {

QString servedName(const QString& progId)
{
    // Qt's own platform names for what a display does not show: "offscreen", "minimal", "vnc" and the like.
    QString display = qEnvironmentVariable("QT_QPA_PLATFORM").section(':', 0, 0);
    if (display.isEmpty() || display == "xcb" || display == "wayland") {
        QStringList displays;
        for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
            if (!qEnvironmentVariableIsEmpty(variable))
                displays.append(qEnvironmentVariable(variable));
        }
        // A program of the suite that finds no display runs offscreen, or not at all.
        display = displays.isEmpty() ? QStringLiteral("offscreen") : displays.join(',');
    }
    return progId.toLower() + '@' + display;
}

} // namespace zek::automation
