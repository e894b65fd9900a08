// Unattended printing through the auto-run server. Without that server these do nothing.
#pragma once

#include <QString>

namespace zek::stackroom {

/// Switches the viewer's automatic mode on or off.
void SetAutoprintFlag(bool on);
void queueForPrinting(const QString& path);

} // namespace zek::stackroom
