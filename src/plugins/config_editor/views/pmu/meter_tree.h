// The tree of meter quantities that a meter group's slots are filled from.
#pragma once

#include "config_model/voran_cfg.h"

#include <array>

namespace zek::cfgedit {

class ChannelDragTree;

/// Fills the tree per channel group: frequency nodes, then elements, classes and functions in scan order, each
/// function with one node per meter of its type. A quantity node drags the meter's name.
void buildMeterTree(ChannelDragTree& tree, const voran::CVoranCfg& configuration);

/// The widths of the meter group grid's three columns for a client width in pixels; the first is at most 45 pixels
/// unless its labels need more.
std::array<int, 3> meterColumnWidths(int clientWidth, int labelWidth = 0);

} // namespace zek::cfgedit
