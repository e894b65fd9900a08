#include "config_model/sections/meter_group.h"

#include "config_model/filer/filer_section.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

const CFilerSection& CMeterGroup::section()
{
    static const CFilerSection schema = [] {
        CFilerSection section("METERING_GROUP", MeterGroupClass);
        section.LoadCfgType(&CMeterGroup::number, headerIndex).LoadCfgType(&CMeterGroup::name, "NAME");
        for (int slot = 0; slot < filedSlotCount; ++slot)
            section.LoadCfgType(MemberPath(&CMeterGroup::meters, slot), "INDEX" + QString::number(slot + 1));
        section.LoadCfgType(&CMeterGroup::count, "COUNT");
        return section;
    }();
    return schema;
}

CVoranCfg* CMeterGroup::GetParent() const
{
    return static_cast<CVoranCfg*>(owner());
}

bool CMeterGroup::isPmuGroup() const
{
    const CVoranCfg* configuration = GetParent();
    return configuration && name.compare(pmuName, Qt::CaseInsensitive) == 0 &&
           number == std::ssize(configuration->meterGroups()) && configuration->channelGroup(0).IsPMUDefValid();
}

} // namespace zek::voran
