#include "config_model/rules/class_table.h"

#include "config_model/functions/all_functions.h"
#include "config_model/voran_cfg.h"

namespace zek::voran {

namespace {

template <typename Object>
std::unique_ptr<CFiler> create()
{
    return std::make_unique<Object>();
}

std::unique_ptr<CFiler> createChannelGroup()
{
    return std::make_unique<cVoranDspCfg>(nullptr, 0);
}

} // namespace

constexpr std::array<sClassInfo, classCount> classTable{{
    {"Elements", 0, {}, create<CElementName>},
    {"Analog Inputs", type_mask::analog, {1, 19}, create<CAnalogCfg>},
    {"External Inputs", type_mask::externalInput, {1, 33}, create<CDigitalCfg>},
    {"Summations", type_mask::summation, {1, 16}, create<CSummationCfg>},
    {"Sequence Functions", type_mask::sequence, {1, 7}, create<CSequenceCfg>},
    {"Impedance Functions", type_mask::impedance, {1, 10}, create<CImpedanceCfg>},
    {"Watts/Vars Functions", type_mask::wattsVars, {1, 10}, create<CWattsVarsCfg>},
    {"Identification", 0, {}, create<CIdCfg>},
    {"Recording Limits", 0, {}, create<CVoranLimitsCfg>},
    {"Frequency", type_mask::frequency, {}, create<CFrequencyCfg>},
    {"Meter Groups", 0, {}, create<CMeterGroup>},
    {"Logic Functions", type_mask::logic, {1, 16}, create<cLogicCfg>},
    {"Fault Locators", type_mask::faultLocator, {1, 6}, create<cFaultLocCfg>},
    {"Trends", 0, {}, create<cTrend>},
    {"Channel Groups", 0, {}, createChannelGroup},
    {"Recorders", 0, {}, create<CVoranCfg>},
    {"PF Functions", type_mask::powerFactor, {1, 10}, create<cPFDetCfg>},
    {"Storage Alarms", 0, {}, create<cStorageAlarms>},
    {"PMU", 0, {}, create<CPMU>},
    {"PMUId", 0, {}, create<CPMUId>},
    {"CDR", 0, {}, create<CCDR>},
    {"CDRId", 0, {}, create<CCDRId>},
}};

} // namespace zek::voran
