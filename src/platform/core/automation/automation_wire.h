// What an automation server and its proxies agree on. Private to the automation code.
#pragma once

#include "platform/core/automation/automation.h"

#include <QJsonObject>

namespace zek::automation::wire {

/// A request is {"jsonrpc": "2.0", "id": 1, "method": "Add" or "4", "params": [...]}; its answer holds either
/// "result": {"value": ..., "outputs": [...]} or "error": {"code": ..., "message": ...}.
QByteArray line(QJsonObject message);
QJsonValue toJson(const QVariant& value);
QString socketPath(const QString& progId);

/// A proxy of the object served under the ProgID; null when nobody listens.
std::unique_ptr<Object> connect(const QString& progId);

} // namespace zek::automation::wire
