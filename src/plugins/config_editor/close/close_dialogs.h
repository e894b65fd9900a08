// The dialogs of the close sequence on screen. Each keeps its result code, set by the button before the dialog ends.
#pragma once

#include "plugins/config_editor/close/close_ui.h"
#include "plugins/config_editor/close/save_target.h"

#include <memory>

class QWidget;

namespace zek::cfgedit {

/// The paths of the device's configurations, which the name dialog lists.
using ConfigList = std::function<QStringList()>;

/// The close sequence's questions as dialogs over `parent`.
std::unique_ptr<CloseUi> makeCloseDialogs(QWidget* parent, ConfirmConversion confirmConversion, ConfigList configList);

} // namespace zek::cfgedit
