// The small rules of the section views that need no window: unit columns, column widths and free slots.
#pragma once

#include "config_model/rules/class_table.h"

#include <QString>

#include <array>

namespace zek::voran {
class cVoranDspCfg;
}

namespace zek::cfgedit {

/// The unit of a detector row of a watts/vars function: rows 1 to 8 are watts, 9 to 12 vars.
QString wattsVarsUnit(int row, bool primary);

/// The widths of the trend grid's five columns for a grid `width` pixels wide: the row caption, then a quantity and
/// its option, twice.
std::array<int, 5> trendColumnWidths(int width);

/// The slots of the class that no function occupies in the group; 0 when the configuration does not support it.
int freeSlots(const voran::cVoranDspCfg& group, voran::eVoranCfgClass functionClass);

} // namespace zek::cfgedit
