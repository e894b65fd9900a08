// The context menu that the graphs have in common.
#pragma once

#include "toolkit/components/core/y_menus.h"

namespace zek {

/// The sub-menu "Zoom".
YMenuItem zoomMenu();
/// The whole menu of a graph in a frame, with its own entries under "Preferences".
YMenus::Items graphMenu(YMenus::Items preferences);

} // namespace zek
