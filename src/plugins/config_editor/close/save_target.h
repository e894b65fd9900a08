// What the name dialog of the close sequence checks before it accepts a name.
#pragma once

#include "plugins/config_editor/close/close_ui.h"

#include <functional>
#include <optional>

namespace zek::cfgedit {

/// Asks the user to accept the losses of a conversion; true to go on.
using ConfirmConversion = std::function<bool(const QStringList& warnings)>;

/// The full path for a name typed into the dialog: the folder, the name and ".vrs".
QString savePath(const QString& folder, const QString& name);

/// Runs the checks of the OK button, asking the user through the prompts: a name that is no plain file name is
/// refused, an existing file is replaced only when the user agrees, a conversion that loses settings only when the
/// user accepts it, and the file must be writable. Nothing is written or emptied here. The path to write, or nothing
/// when the dialog stays open.
std::optional<QString> checkSaveTarget(const SaveRequest& request, const QString& name,
                                       const ConfirmConversion& confirmConversion);

/// The configurations already in the folder, by name without ".vrs", for the dialog's list.
QStringList savedConfigurationNames(const QStringList& paths);

} // namespace zek::cfgedit
