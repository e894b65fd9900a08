// What an automation server and its proxies agree on. Private to the automation code.
#pragma once

#include "platform/core/automation/automation.h"
#include "platform/core/wait.h"

#include <QJsonObject>

namespace zek::automation::wire {

/// A request is {"jsonrpc": "2.0", "id": 1, "method": "Add" or "4", "params": [...]}; its answer holds either
/// "result": {"value": ..., "outputs": [...]} or "error": {"code": ..., "message": ...}.
QByteArray line(QJsonObject message);
/// What a server tells each client that it takes, before any answer: {"jsonrpc": "2.0", "method": "ready"}. A server
/// that is ending takes nobody, so that a client whose connection it never served knows to start another.
constexpr const char* readyMethod = "ready";
/// What a server tells the client whose call it works on, every `workingPeriod`, so that the client can tell a call
/// that takes long, as under a message box, from a server that has stopped: {"jsonrpc": "2.0", "method": "working"}.
constexpr const char* workingMethod = "working";
/// On the suite's clock.
constexpr Milliseconds workingPeriod = 5s;
/// How long a client waits for a server that says nothing, neither "ready" nor "working" nor an answer.
constexpr Milliseconds longestSilence = 30s;
QJsonValue toJson(const QVariant& value);
QString socketPath(const QString& progId);

/// A proxy of the object served under the ProgID, once its server has taken it; null when nobody listens, or the
/// server ends first. Throws when a server listens but says nothing for `longestSilence`, as one that has stopped.
std::unique_ptr<Object> connect(const QString& progId);

} // namespace zek::automation::wire
