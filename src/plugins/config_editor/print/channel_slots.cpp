#include "plugins/config_editor/print/channel_slots.h"

namespace zek::cfgedit {

using namespace voran;

std::vector<ChannelSlot> channelSlots(const CVoranCfg& configuration, eVoranCfgClass functionClass)
{
    std::vector<ChannelSlot> found;
    for (int groupIndex = 0; groupIndex < configuration.channelGroupCount(); ++groupIndex) {
        const cVoranDspCfg& group = configuration.channelGroup(groupIndex);
        const int count = group.GetDspFunctionCount(functionClass);
        for (int index = 0; index < count; ++index)
            found.push_back({&group, index, group.GetIndexedPhasorAddress(functionClass, index)});
    }
    return found;
}

QString pointName(const CVoranCfg& configuration, eVoranCfgClass functionClass, const ChannelSlot& slot)
{
    if (slot.function)
        return slot.function->GetName();
    if (functionClass == FrequencyClass)
        return QString("Group %1 Frequency").arg(slot.group->GetDspIndex() + 1);

    const QString singular = QString(CVoranCfg::ClassTable[functionClass].displayName).chopped(1);
    const int perGroup = CVoranCfg::FunctionsPerDspByGen(functionClass, configuration.iedGeneration());
    return singular + ' ' + QString::number(perGroup * slot.group->GetDspIndex() + slot.index + 1);
}

} // namespace zek::cfgedit
