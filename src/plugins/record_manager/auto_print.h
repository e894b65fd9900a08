// Unattended printing through the auto-run server. Without that server these do nothing.
#pragma once

#include <QString>

namespace zek::stackroom {

/// Switches the viewer's automatic mode on or off.
void SetAutoprintFlag(bool on);
/// Queues the record and starts the run. A viewer that is there but does not answer is told of once, until a later
/// record's run starts.
void queueForPrinting(const QString& path);

} // namespace zek::stackroom
