// What this library needs of the console's shared document, which a program may lack.
#pragma once

#include "console_framework/core/update_hints.h"

#include <QString>

namespace zek::linkwell {

/// Does nothing while the console is closing.
void updateViews(keelson::UpdateHint hint);

struct DisconnectRequests {
    bool saveToBaseMemory = false;
    bool safeShutdown = false;
    QString currentDevice;
};
/// Clears them in the document.
DisconnectRequests takeDisconnectRequests();

} // namespace zek::linkwell
