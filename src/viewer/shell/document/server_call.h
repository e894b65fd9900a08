// Calls of the servers that show a record's summary, export a record and open the manual.
#pragma once

#include "platform/core/automation/automation.h"

namespace zek::sarvex {

/// Calls the first method of a server, which is created in `server` unless it is there already. Shows `missingText`
/// when it cannot be created. A server reports its own failures.
void callServer(std::unique_ptr<automation::Object>& server, const QString& progId, const QVariantList& arguments,
                const QString& missingText);

} // namespace zek::sarvex
