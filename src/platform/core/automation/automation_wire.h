// What an automation server and its proxies agree on. Private to the automation code.
#pragma once

#include "platform/core/automation/automation.h"

#include <QJsonObject>

namespace zek::automation::wire {

/// A request is {"jsonrpc": "2.0", "id": 1, "method": "Add" or "4", "params": [...]}; its answer holds either
/// "result": {"value": ..., "outputs": [...]} or "error": {"code": ..., "message": ...}.
QByteArray line(QJsonObject message);
/// What a server tells each client that it takes, before any answer: {"jsonrpc": "2.0", "method": "ready"}. A server
/// that is ending takes nobody, so that a client whose connection it never served knows to start another.
constexpr const char* readyMethod = "ready";
QJsonValue toJson(const QVariant& value);
QString socketPath(const QString& progId);

/// A proxy of the object served under the ProgID, once its server has taken it; null when nobody listens, or the
/// server ends first.
std::unique_ptr<Object> connect(const QString& progId);

} // namespace zek::automation::wire
