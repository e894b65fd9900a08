// The classes of the objects in a configuration, and the constants of each.
#pragma once

#include "config_model/rules/types_table.h"

#include <memory>

namespace zek::voran {

class CFiler;

enum eVoranCfgClass : int {
    ElementClass = 0,
    AnalogInputClass = 1,
    ExternalInputClass = 2,
    SummationClass = 3,
    SequenceClass = 4,
    ImpedanceClass = 5,
    WattsVarsClass = 6,
    IdentificationClass = 7,
    LimitsClass = 8,
    FrequencyClass = 9,
    MeterGroupClass = 10,
    LogicClass = 11,
    FaultLocatorClass = 12,
    TrendClass = 13,
    ChannelGroupClass = 14,
    RecorderClass = 15,
    PowerFactorClass = 16,
    StorageAlarmsClass = 17,
    PMUClass = 18,
    PMUIdClass = 19,
    CDRClass = 20,
    CDRIdClass = 21,
    NoClass = 22,
};

inline constexpr int classCount = NoClass;

/// The classes derived from `CPhasor`, in the order in which numbers are tried against them.
inline constexpr std::array functionClasses{AnalogInputClass,  ExternalInputClass, SummationClass, SequenceClass,
                                            ImpedanceClass,    WattsVarsClass,     FrequencyClass, LogicClass,
                                            FaultLocatorClass, PowerFactorClass};

struct sClassInfo {
    const char* displayName;
    /// The types that a function of the class may have; 0 for other classes.
    TypeFlags typeMask;
    /// The user channel number of the class's first function in channel groups 1 and 2.
    std::array<int, 2> firstUserChannel;
    /// Makes an empty object without an owner.
    std::unique_ptr<CFiler> (*create)();
};

extern const std::array<sClassInfo, classCount> classTable;

} // namespace zek::voran
