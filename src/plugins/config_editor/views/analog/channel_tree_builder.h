// Fills a drag tree with a configuration's channels: group, element, class and function nodes in scan order.
#pragma once

#include "plugins/config_editor/views/analog/channel_drag_tree.h"

#include "config_model/voran_cfg.h"

namespace zek::cfgedit {

struct ChannelTreeContent {
    /// The function classes listed; analog inputs also need a type in `analogTypes`.
    std::vector<voran::eVoranCfgClass> classes;
    voran::TypeFlags analogTypes = voran::type_mask::analog;
    /// A sequence function gets one node per component (":V1", ":V2", ":V0") instead of its own.
    bool sequenceComponents = false;
};

/// Empties the tree and lists every channel group of the recorder's generation.
void buildChannelTree(ChannelDragTree& tree, const voran::CVoranCfg& configuration, const ChannelTreeContent& content);
/// The class node of the function's class under an element node, made in class order when missing.
QTreeWidgetItem* classNode(ChannelDragTree& tree, QTreeWidgetItem& element, voran::eVoranCfgClass functionClass);

} // namespace zek::cfgedit
