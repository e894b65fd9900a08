// One setting group: every protection setting, with its limits.
#pragma once

#include "relay_settings/model/elements.h"
#include "relay_settings/model/limits.h"

namespace zek::kdrv {

/// Index into the elements that exist for the main (line) and the auxiliary (bus) input.
enum Side : int { MainSide, AuxSide };

/// Index into `CZEKData::overcurrent`.
enum OvercurrentKind : int { PhaseOvercurrent, NeutralOvercurrent, NegativeSequenceOvercurrent, OvercurrentCount };

/// Index into `CZEKData::directionalGround`.
enum Direction : int { Forward, Reverse };

/// Index into `CZEKData::frequency`.
enum FrequencyStage : int { OverFrequency1, OverFrequency2, UnderFrequency1, UnderFrequency2, FrequencyStageCount };

struct CZEKData {
    void SetGroupName(const QString& groupName) { name = groupName; }

    QString name;
    QString comment;
    LineSettings line;
    SchemeSettings scheme;
    GroundZones groundZones;
    PhaseZones phaseZones;
    std::array<OvercurrentElement, OvercurrentCount> overcurrent;
    LossOfPotential lossOfPotential;
    PowerSwing powerSwing;
    DeadLinePickup deadLine;
    WeakInfeed weakInfeed;
    ImpedanceCircle impedanceCircle;
    std::array<VoltageElement, 2> undervoltage;
    SyncCheck syncCheck;
    std::array<DefiniteTimeElement, 2> lowSet;
    std::array<VoltageElement, 2> overvoltage;
    std::array<DrvLogic, DrvLogicCount> drvLogic;
    LoadImpedance loadImpedance;
    Recloser recloser;
    std::array<DefiniteTimeElement, FrequencyStageCount> frequency;
    std::array<BreakerFailure, 2> breakerFailure;
    OutputMatrix outputMatrix{};
    std::array<GroupLogic, GroupLogicCount> groupLogic;
    std::array<DirectionalGroundElement, 2> directionalGround;
    GroupLimits limits;
};

} // namespace zek::kdrv
