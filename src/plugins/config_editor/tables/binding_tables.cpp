#include "plugins/config_editor/tables/binding_tables.h"

namespace zek::cfgedit {

using namespace voran;

void fillGridSections(GridSections& sections, int systemFrequency)
{
    const auto fill = [&sections](eVoranCfgClass slot, auto build) {
        if (!sections[slot])
            sections[slot] = build();
    };
    const int hz = systemFrequency;
    fill(ElementClass, [] { return CreateElementGridSection(); });
    fill(AnalogInputClass, [hz] { return CreateAnalogGridSection(hz); });
    fill(SummationClass, [hz] { return CreateSummationGridSection(hz); });
    fill(SequenceClass, [hz] { return CreateSequenceGridSection(hz); });
    fill(ImpedanceClass, [hz] { return CreateImpedanceGridSection(hz); });
    fill(WattsVarsClass, [hz] { return CreateWattsVarsGridSection(hz); });
    fill(ExternalInputClass, [hz] { return CreateDigitalGridSection(hz); });
    fill(LimitsClass, [hz] { return CreateVoranLimitsGridSection(hz); });
    fill(StorageAlarmsClass, [] { return CreateStorageAlarmsGridSection(); });
    fill(MeterGroupClass, [] { return CreateMeterGroupGridSection(); });
    fill(PMUClass, [] { return CreatePMUGridSection(); });
    fill(CDRClass, [] { return CreateCDRGridSection(); });
    fill(FrequencyClass, [hz] { return CreateFrequencyGridSection(hz); });
    fill(LogicClass, [hz] { return CreateLogicGridSection(hz); });
    fill(FaultLocatorClass, [] { return CreateFaultLocGridSection(); });
    fill(TrendClass, [] { return CreateTrendGridSection(); });
    fill(ChannelGroupClass, [] { return CreateChannelGroupGridSection(); });
    fill(PowerFactorClass, [hz] { return CreatePFDetGridSection(hz); });
    fill(IdentificationClass, [] { return CreateIdGridSection(); });
}

void setSystemFrequency(GridSections& sections, int systemFrequency)
{
    for (const auto& section : sections) {
        if (section)
            section->SetSystemFrequency(systemFrequency);
    }
}

cGridSection* findGridSection(const GridSections& sections, eVoranCfgClass modelClass)
{
    for (const auto& section : sections) {
        if (section && section->modelClass() == modelClass)
            return section.get();
    }
    return nullptr;
}

} // namespace zek::cfgedit
