// The names that a saved configuration may have, for every dialog that names one.
#pragma once

#include <QString>

namespace zek::voran {

/// The extension of a configuration file, with its dot.
inline constexpr char configExtension[] = ".vrs";

/// True for a name that may stand before ".vrs" in the configurations folder: not empty, not "." or "..", and free
/// of separators, control characters and  \ / : * ? " < > |.
bool isValidConfigName(const QString& name);
/// What the user is told of a name that `isValidConfigName` refuses.
QString invalidConfigNameMessage();
/// The name of a file as the lists show it: without its folder, and without a four-character extension.
QString configDisplayName(const QString& path);

} // namespace zek::voran
