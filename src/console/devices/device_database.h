// Storing device definitions, and taking them over from the folders in which older releases kept them.
#pragma once

#include "console_framework/core/ied_def.h"

namespace zek::bridgedeck {

/// The stored names in alphabetical order.
QStringList deviceNames();

/// Writes the definition, and only then removes the one that it had under another name.
bool storeDevice(const keelson::cIEDDef& device, const QString& formerName);

/// Does nothing once the registry has a devices key. False when some folders could not be converted and the user
/// chooses not to go on.
bool convertOldDatabase();

} // namespace zek::bridgedeck
