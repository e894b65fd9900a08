// Making the library's two objects known to the automation layer of other installations.
#pragma once

#include <QString>

namespace zek::ledra {

/// The text that the library writes as "Version" under the machine's key of the library, whenever it is loaded.
inline const QString libraryVersion = QStringLiteral("v1.2b");

/// Records this library as the server of both ProgIDs; false when either cannot be written.
bool registerServer(const QString& libraryPath);
/// Removes both registrations; false when either cannot be removed.
bool unregisterServer();
/// The path of the loaded library.
QString libraryPath();

} // namespace zek::ledra
