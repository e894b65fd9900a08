// The channel slots of a configuration as the point listings number them: every slot, used or free.
#pragma once

#include "config_model/voran_cfg.h"

#include <vector>

namespace zek::cfgedit {

struct ChannelSlot {
    const voran::cVoranDspCfg* group;
    int index;                      ///< From 0 within the group.
    const voran::CPhasor* function; ///< Null for a free slot.
};

/// Every slot of the class in each channel group in use, in group order and then slot order.
std::vector<ChannelSlot> channelSlots(const voran::CVoranCfg& configuration, voran::eVoranCfgClass functionClass);

/// The function's name; for a free slot the class's name in the singular and the user channel number
/// ("Analog Input 3"), or "Group 1 Frequency" for a free frequency slot.
QString pointName(const voran::CVoranCfg& configuration, voran::eVoranCfgClass functionClass, const ChannelSlot& slot);

} // namespace zek::cfgedit
