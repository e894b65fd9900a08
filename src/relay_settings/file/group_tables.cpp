#include "relay_settings/file/group_tables.h"

#include "relay_settings/file/logic_tables.h"
#include "relay_settings/model/file_version.h"

namespace zek::kdrv {
namespace {

SettingTable lineTable(LineSettings& line, int version)
{
    const int k0Decimals = version >= FirstEightGroupVersion ? 4 : 6;
    return {"LINE",
            {
                real("LENGTH", line.length),
                real("Z1_MAG", line.z1Magnitude),
                real("Z1_ANGLE", line.z1Angle),
                real("Z0_MAG", line.z0Magnitude),
                real("Z0_ANGLE", line.z0Angle),
                integerFromReal("K0_OVERRIDE", line.k0Override),
                real("K0_MAG", line.k0Magnitude, k0Decimals),
                real("K0_ANGLE", line.k0Angle, k0Decimals),
            }};
}

SettingTable schemeTable(SchemeSettings& scheme)
{
    return {"SCHEME",
            {
                integerFromReal("SELECT", scheme.select),
                integerFromReal("RCVR1_IP", scheme.receiver1Input),
                integerFromReal("RCVR2_IP", scheme.receiver2Input),
                real("SEND_PICKUP", scheme.sendPickup, 4),
                real("SEND_DROPOUT", scheme.sendDropout, 4),
                real("POTT_PICKUP", scheme.pottPickup, 4),
                real("POTT_DROPOUT", scheme.pottDropout, 4),
                real("ZONE2_PICKUP", scheme.zone2Pickup, 4),
                real("RCVR_DROPOUT", scheme.receiverDropout, 4),
            }};
}

struct ZoneDefaults {
    const char* forwardReach = "0";
    const char* reverseReach = "0";
    const char* characteristicAngle = "0";
    const char* deltaCurrentSupervision = "0";
};

/// The keys that phase and ground zones share, after the one that enables them.
std::vector<Setting> zoneSettings(DistanceZone& zone, int index, const ZoneDefaults& defaults = {})
{
    std::vector<Setting> settings{real("FWD_REACH", zone.forwardReach, 2, defaults.forwardReach)};
    if (hasReverseReach(index))
        settings.push_back(real("REV_REACH", zone.reverseReach, 2, defaults.reverseReach));
    settings.push_back(real("CHAR_ANGLE", zone.characteristicAngle, 2, defaults.characteristicAngle));
    if (index > 0) // zone 1 is instantaneous
        settings.push_back(real("PICKUP_DELAY", zone.pickupDelay));
    settings.push_back(real("IDELTA_SUPERV", zone.deltaCurrentSupervision, 2, defaults.deltaCurrentSupervision));
    return settings;
}

SettingTable phaseZoneTable(PhaseZones& zones)
{
    SettingTable table;
    for (int i = 0; i < ZoneCount; ++i) {
        const QString section = QString("D21P%1").arg(i + 1);
        table.add(section, {integerFromReal("ENAB", zones[i].enabled)});
        table.add(section, zoneSettings(zones[i], i));
    }
    return table;
}

SettingTable groundZoneTable(GroundZones& zones, int version)
{
    SettingTable table;
    for (int i = 0; i < ZoneCount; ++i) {
        const QString section = QString("D21N%1").arg(i + 1);
        GroundZone& zone = zones[i];
        if (version < CurrentVersion) {
            table.add(section, {integerFromReal("ENAB", zone.enabled)});
            table.add(section, zoneSettings(zone, i));
            table.add(section, {real("3I0_SUPERV", zone.residualSupervision)});
            continue;
        }
        table.add(section, {integer("ENAB", zone.enabled), integer("CHAR_TYPE", zone.characteristicType)});
        table.add(section, zoneSettings(zone, i, {"11.52", "1.44", "70", "5.0"}));
        table.add(section, {
                               real("3I0_SUPERV", zone.residualSupervision, 2, "2.0"),
                               real("R1", zone.r1, 2, "4.0"),
                               real("R2", zone.r2, 2, "4.0"),
                           });
    }
    return table;
}

SettingTable overcurrentTable(CZEKData& group, OvercurrentKind kind, int version)
{
    struct Names {
        const char* section;
        const char* instantaneousKey;
        const char* timeKey;
    };
    static constexpr std::array<Names, OvercurrentCount> names{{
        {"D5150", "50_PICKUP", "51_PICKUP"},
        {"D51N50N", "50N_PICKUP", "51N_PICKUP"},
        {"D5046_5146", "5046_PICKUP", "5146_PICKUP"},
    }};
    OvercurrentElement& element = group.overcurrent[kind];
    const int constantDecimals = version >= FirstEightGroupVersion ? 4 : 2;
    return {names[kind].section,
            {
                integerFromReal("ENAB", element.enabled),
                curve("CURVE", element.curve),
                real("TMS", element.tms),
                real(names[kind].instantaneousKey, element.instantaneousPickup),
                real(names[kind].timeKey, element.timePickup),
                real("RESET", element.reset),
                real("K", element.k, constantDecimals),
                real("M", element.m),
                real("T0", element.t0, constantDecimals),
                integerFromReal("DIR", element.direction),
            }};
}

/// Two elements of one kind, each in a section of its own.
template <typename Element>
SettingTable pairTable(const char* first, const char* second, std::array<Element, 2>& elements,
                       std::vector<Setting> (*settings)(Element&))
{
    SettingTable table(first, settings(elements[0]));
    table.add(second, settings(elements[1]));
    return table;
}

std::vector<Setting> directionalGroundSettings(DirectionalGroundElement& element)
{
    return {
        integer("ACTIONS", element.actions),
        integer("DIRECTION", element.direction, "1"),
        real("3I0_PICKUP", element.residualPickup, 2, "1.0"),
        real("PICKUP_DELAY", element.pickupDelay, 3, "0.02"),
    };
}

std::vector<Setting> voltageSettings(VoltageElement& element)
{
    return {
        integerFromReal("ENAB", element.enabled),
        integerFromReal("GATESWITCH", element.gateSwitch),
        real("PICKUP", element.pickup),
        real("TP", element.tp),
    };
}

std::vector<Setting> breakerFailureSettings(BreakerFailure& element)
{
    return {
        integerFromReal("ENAB", element.enabled),
        real("TP1", element.tp1, 2, "0.50"),
        real("TP2", element.tp2, 2, "1.50"),
    };
}

std::vector<Setting> lowSetSettings(DefiniteTimeElement& element)
{
    return {integerFromReal("ENAB", element.enabled), real("PICKUP", element.pickup), real("TP", element.tp)};
}

SettingTable syncCheckTable(SyncCheck& sync)
{
    return {"D252759",
            {
                integer("ENAB", sync.enabled),
                real("ANGLEDIFF", sync.angleDifference, 2, "20"),
                real("TP", sync.tp, 2, "0.1"),
                real("TD", sync.td),
                real("MAXV", sync.maxVoltage, 2, "70"),
                real("MINV", sync.minVoltage, 2, "40"),
                integer("DMLA_ENAB", sync.deadMainLiveAux),
                integer("LMDA_ENAB", sync.liveMainDeadAux),
                integer("DMDA_ENAB", sync.deadMainDeadAux),
            }};
}

SettingTable lossOfPotentialTable(LossOfPotential& element)
{
    return {"D60",
            {
                integerFromReal("ENAB", element.enabled),
                real("I1_BLOCK", element.i1Block),
                real("3I0_BLOCK", element.residualBlock),
            }};
}

SettingTable powerSwingTable(PowerSwing& swing)
{
    return {"D68",
            {
                integerFromReal("MODE", swing.mode),
                real("R1", swing.blinders[0]),
                real("R2", swing.blinders[1]),
                real("R3", swing.blinders[2]),
                real("R4", swing.blinders[3]),
                real("TIMER", swing.timer),
                real("I1_SUPERV", swing.i1Supervision),
                real("3I0_BLOCK", swing.residualBlock),
                integerFromReal("ZONE1_BLOCK", swing.zoneBlock[0]),
                integerFromReal("ZONE2_BLOCK", swing.zoneBlock[1]),
                integerFromReal("ZONE3_BLOCK", swing.zoneBlock[2]),
                integerFromReal("ZONE4_BLOCK", swing.zoneBlock[3]),
                real("RESET_TIME", swing.resetTime),
            }};
}

SettingTable recloserTable(Recloser& recloser)
{
    return {"D79",
            {
                integer("ENAB", recloser.enabled),
                integer("SYNC_ENAB", recloser.syncEnabled),
                integer("NUM_OF_SHOTS", recloser.shots),
                integer("MODE", recloser.mode),
                integer("FS_SWITCH", recloser.followerSwitch),
                integer("EI_MAINBKR", recloser.mainBreakerInput, "3"),
                integer("EI_AUXBKR", recloser.auxBreakerInput),
                real("T1", recloser.t1, 2, "1.00"),
                real("T2", recloser.t2, 2, "5.00"),
                real("T3", recloser.t3, 2, "10.00"),
                real("T4", recloser.t4, 2, "20.00"),
                real("TD", recloser.td, 2, "25.00"),
                real("TP", recloser.tp, 2, "0.20"),
                real("TDI", recloser.tdi, 2, "1.00"),
                real("TDB", recloser.tdb, 2, "0.50"),
                real("TF", recloser.tf, 2, "5.00"),
                real("TC", recloser.tc, 2, "50.00"),
            }};
}

SettingTable frequencyTable(CZEKData& group)
{
    static constexpr std::array<const char*, FrequencyStageCount> sections{"D81O_1", "D81O_2", "D81U_1", "D81U_2"};
    SettingTable table;
    for (int stage = 0; stage < FrequencyStageCount; ++stage) {
        DefiniteTimeElement& element = group.frequency[stage];
        table.add(sections[stage], {
                                       integer("ENAB", element.enabled),
                                       real("PICKUP", element.pickup, 2, stage < UnderFrequency1 ? "61.0" : "59.5"),
                                       real("TP", element.tp, 2, "2.00"),
                                   });
    }
    return table;
}

SettingTable deadLineTable(DeadLinePickup& element)
{
    return {"DEADLINE",
            {
                integerFromReal("ENAB", element.enabled),
                real("D27_PICKUP", element.undervoltagePickup),
                real("D50_PICKUP", element.phasePickup),
                real("D50N_PICKUP", element.neutralPickup),
                integerFromReal("2HARM_RESTR", element.secondHarmonicRestraint),
                real("I2_I1_RATIO", element.i2ToI1Ratio),
            }};
}

SettingTable weakInfeedTable(WeakInfeed& element, int version)
{
    SettingTable table("WEAKINFEED", {
                                         integerFromReal("ENAB", element.enabled),
                                         real("D27_PICKUP", element.undervoltagePickup),
                                         real("D59_PICKUP", element.overvoltagePickup),
                                     });
    if (version >= FirstEightGroupVersion) {
        table.add("WEAKINFEED", {
                                    real("TWD1", element.twd1, 2, "0.1"),
                                    real("TWD2", element.twd2, 2, "0.05"),
                                    real("TWD3", element.twd3, 2, "0.15"),
                                });
    }
    return table;
}

SettingTable loadImpedanceTable(LoadImpedance& load)
{
    return {"D21LOADIMP", {real("RESISTANCE", load.resistance, 2, "20"), real("REACTANCE", load.reactance, 2, "15")}};
}

SettingTable impedanceCircleTable(ImpedanceCircle& circle)
{
    return {"ZCIRCLE", {integerFromReal("ENAB", circle.enabled), real("TRIGGER", circle.trigger)}};
}

} // namespace

SettingTable groupTable(Section section, int version, CZEKData& group)
{
    switch (section) {
    case Section::LineParam:
        return lineTable(group.line, version);
    case Section::SchemeSelect:
        return schemeTable(group.scheme);
    case Section::Dev50N67:
        return pairTable("D50N_67F", "D50N_67R", group.directionalGround, directionalGroundSettings);
    case Section::Dev21P:
        return phaseZoneTable(group.phaseZones);
    case Section::Dev21N:
        return groundZoneTable(group.groundZones, version);
    case Section::LoadImpedance:
        return loadImpedanceTable(group.loadImpedance);
    case Section::Dev25C:
        return syncCheckTable(group.syncCheck);
    case Section::Dev27:
        return pairTable("D27LINE", "D27BUS", group.undervoltage, voltageSettings);
    case Section::Dev50BF:
        return pairTable("D50MAINBF", "D50AUXBF", group.breakerFailure, breakerFailureSettings);
    case Section::Dev50LS:
        return pairTable("D50LOWSET1", "D50LOWSET2", group.lowSet, lowSetSettings);
    case Section::Dev5051:
        return overcurrentTable(group, PhaseOvercurrent, version);
    case Section::Dev50N51N:
        return overcurrentTable(group, NeutralOvercurrent, version);
    case Section::Dev465051:
        return overcurrentTable(group, NegativeSequenceOvercurrent, version);
    case Section::Dev59:
        return pairTable("D59LINE", "D59BUS", group.overvoltage, voltageSettings);
    case Section::Dev60:
        return lossOfPotentialTable(group.lossOfPotential);
    case Section::Dev68:
        return powerSwingTable(group.powerSwing);
    case Section::Dev79:
        return recloserTable(group.recloser);
    case Section::Dev81:
        return frequencyTable(group);
    case Section::DeadLinePickup:
        return deadLineTable(group.deadLine);
    case Section::ZCircle:
        return impedanceCircleTable(group.impedanceCircle);
    case Section::WeakInfeed:
        return weakInfeedTable(group.weakInfeed, version);
    case Section::DrvLogic:
        return drvLogicTable(group);
    case Section::GroupLogic:
        return groupLogicTable(group);
    case Section::OutputMatrix:
        return outputMatrixTable(group.outputMatrix, version);
    default:
        return {};
    }
}

} // namespace zek::kdrv
