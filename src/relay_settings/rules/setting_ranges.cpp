#include "relay_settings/rules/setting_ranges.h"

#include <algorithm>
#include <cmath>

namespace zek::kdrv {
namespace {

constexpr int Zone4 = 3;
constexpr double KilometresPerMile = 1.609344;
/// The relay's own value; the limits must round as its do.
constexpr double RadiansPerDegree = 0.017453277777777776;
/// An instantaneous pickup of this value switches the stage off.
constexpr float PickupOff = 999;
/// The least distance between a setting and the neighbour that bounds it.
constexpr double Margin = 0.1;
constexpr RealLimit BlinderLimit{-100, 100};

/// An inverse-time curve of IEC 60255 or IEEE C37.112.
struct Curve {
    const char* name;
    float t0;
    float k;
    float m;
    RealLimit tms;
};

constexpr RealLimit IecMultiplier{0.05F, 1};
constexpr RealLimit IeeeMultiplier{0.5F, 10};
constexpr RealLimit UserMultiplier{0.05F, 10};
constexpr std::array<Curve, 7> StandardCurves{{
    {"IEC standard inverse", 0, 0.14F, 0.02F, IecMultiplier},
    {"IEC very inverse", 0, 13.5F, 1, IecMultiplier},
    {"IEC extremely inverse", 0, 80, 2, IecMultiplier},
    {"IEEE moderately inverse", 0.0226F, 0.0104F, 0.02F, IeeeMultiplier},
    {"IEEE inverse", 0.18F, 5.95F, 2, IeeeMultiplier},
    {"IEEE very inverse", 0.0963F, 3.88F, 2, IeeeMultiplier},
    {"IEEE extremely inverse", 0.0352F, 5.67F, 2, IeeeMultiplier},
}};
constexpr int UserDefinedCurve = StandardCurves.size();

RealLimit scaled(RealLimit limit, double factor)
{
    return {static_cast<float>(limit.minimum * factor), static_cast<float>(limit.maximum * factor)};
}

} // namespace

double RoundToDecimals(double x, int decimals)
{
    const double power = std::pow(10.0, decimals);
    const double shifted = x * power;
    const double below = std::floor(shifted);
    return (below + 0.5 <= shifted ? std::ceil(shifted) : below) / power;
}

SettingRanges::SettingRanges(CZEKData& group, const RelaySettings& relay)
    : m_group(group), m_limits(group.limits), m_relay(relay), m_oneAmpere(relay.identification.ctFormat == OneAmpereCt)
{
}

GroupLimits SettingRanges::limitsOf(CZEKData group, const RelaySettings& relay)
{
    group.limits = {};
    SettingRanges ranges(group, relay);
    ranges.calculateLineLength();
    for (OvercurrentKind kind : {PhaseOvercurrent, NeutralOvercurrent, NegativeSequenceOvercurrent})
        ranges.calculateOvercurrent(kind);
    ranges.calculateDependentLimits();
    ranges.calculatePhaseZones();
    ranges.calculateGroundZones();
    ranges.calculatePowerSwing();
    return group.limits;
}

void SettingRanges::calculateLineLength()
{
    RealLimit length = LineLimits().length;
    if (m_relay.system.distanceUnits != Kilometres) {
        length.minimum = static_cast<float>(RoundToDecimals(length.minimum / KilometresPerMile, 2));
        length.maximum = static_cast<float>(RoundToDecimals(length.maximum / KilometresPerMile, 2));
    }
    m_limits.line.length = length;
}

bool SettingRanges::calculateOvercurrent(OvercurrentKind kind)
{
    OvercurrentElement& element = m_group.overcurrent[kind];
    OvercurrentLimits& limits = m_limits.overcurrent[kind];
    const bool known = element.curve >= 0 && element.curve <= UserDefinedCurve;
    if (element.curve == UserDefinedCurve) {
        limits.curveName = "User defined";
        limits.tms = UserMultiplier;
        limits.t0.clamp(element.t0);
        limits.k.clamp(element.k);
        limits.m.clamp(element.m);
    } else if (known) {
        const Curve& curve = StandardCurves[element.curve];
        limits.curveName = curve.name;
        limits.tms = curve.tms;
        element.t0 = curve.t0;
        element.k = curve.k;
        element.m = curve.m;
    }
    limits.tms.clamp(element.tms);
    return known;
}

void SettingRanges::calculateDependentLimits()
{
    SyncCheckLimits& sync = m_limits.syncCheck;
    const float maxVoltage = m_group.syncCheck.maxVoltage;
    if (maxVoltage <= sync.minVoltage.maximum && maxVoltage >= sync.maxVoltage.minimum)
        sync.minVoltage.maximum = static_cast<float>(maxVoltage - Margin);

    RealLimit& tf = m_limits.recloser.tf;
    tf.maximum = std::max(tf.minimum, static_cast<float>(m_group.recloser.td - Margin));

    if (m_oneAmpere)
        m_limits.directionalGround.residualPickup = {0.1F, 10};
    for (RealLimit* limit : {&m_limits.line.z1Magnitude, &m_limits.line.z0Magnitude, &m_limits.impedanceCircleTrigger})
        *limit = impedance(*limit);
    for (RealLimit* limit : {&m_limits.lossOfPotential.i1Block, &m_limits.lossOfPotential.residualBlock,
                             &m_limits.deadLine.phasePickup, &m_limits.deadLine.neutralPickup, &m_limits.lowSet.pickup})
        *limit = current(*limit);
    for (OvercurrentLimits& limits : m_limits.overcurrent) {
        limits.instantaneousPickup = current(limits.instantaneousPickup);
        limits.timePickup = current(limits.timePickup);
    }

    const float nominal = m_relay.identification.frequency == 60 ? 60 : 50;
    const RealLimit above{nominal, nominal + 10};
    const RealLimit below{nominal - 10, nominal};
    for (int stage = 0; stage < FrequencyStageCount; ++stage)
        m_limits.frequency[stage].pickup = stage < UnderFrequency1 ? above : below;
}

void SettingRanges::calculatePhaseZones()
{
    m_limits.phaseZones = FixedPhaseZoneLimits;
    giveZone4AReach(m_group.phaseZones[Zone4]);
    for (int i = 0; i < ZoneCount; ++i) {
        DistanceZone& zone = m_group.phaseZones[i];
        ZoneLimits& limits = m_limits.phaseZones[i];
        limits.forwardReach = impedance(limits.forwardReach);
        limits.forwardReach.clamp(zone.forwardReach);
        if (hasReverseReach(i)) {
            limits.reverseReach = impedance(limits.reverseReach);
            limits.reverseReach.clamp(zone.reverseReach);
        }
        limits.deltaCurrentSupervision = current(limits.deltaCurrentSupervision);
        limits.deltaCurrentSupervision.clamp(zone.deltaCurrentSupervision);
    }
    if (zone4LooksBackOnly())
        m_group.phaseZones[Zone4].forwardReach = 0;
}

void SettingRanges::calculateGroundZones()
{
    m_limits.groundZones = FixedGroundZoneLimits;
    for (int i = 0; i < ZoneCount; ++i) {
        GroundZone& zone = m_group.groundZones[i];
        GroundZoneLimits& limits = m_limits.groundZones[i];
        limits.r1 = impedance(limits.r1);
        limits.r2 = impedance(limits.r2);
        limits.deltaCurrentSupervision = current(limits.deltaCurrentSupervision);
        limits.residualSupervision = current(limits.residualSupervision);
        limits.r1.clamp(zone.r1);
        limits.r2.clamp(zone.r2);
        limits.deltaCurrentSupervision.clamp(zone.deltaCurrentSupervision);
        limits.residualSupervision.clamp(zone.residualSupervision);
        calculateGroundReaches(i);
    }
    if (zone4LooksBackOnly())
        m_group.groundZones[Zone4].forwardReach = 0;
}

void SettingRanges::calculateGroundReaches(int index)
{
    GroundZone& zone = m_group.groundZones[index];
    GroundZoneLimits& limits = m_limits.groundZones[index];
    const bool quadrilateral = zone.characteristicType == QuadrilateralCharacteristic;

    // A quadrilateral must reach at least as far along the line as its resistive side does.
    const auto reachLimit = [&](bool boundByResistance, float resistance) {
        RealLimit limit = impedance(ReachLimit);
        if (boundByResistance) {
            const double alongLine = std::cos(m_group.line.z1Angle * RadiansPerDegree) * resistance;
            limit.minimum = std::max(limit.minimum, static_cast<float>(RoundToDecimals(alongLine, 2)));
        }
        return limit;
    };

    limits.forwardReach = reachLimit(quadrilateral && (index != Zone4 || zone4LooksForward()), zone.r1);
    limits.forwardReach.clamp(zone.forwardReach);
    if (hasReverseReach(index)) {
        limits.reverseReach = reachLimit(quadrilateral, zone.r2);
        limits.reverseReach.clamp(zone.reverseReach);
    }
}

void SettingRanges::calculatePowerSwing()
{
    PowerSwing& swing = m_group.powerSwing;
    PowerSwingLimits& limits = m_limits.powerSwing;
    limits = {};

    // The blinders stand from left to right, each between its neighbours.
    const RealLimit outer = impedance(BlinderLimit);
    float left = outer.minimum;
    for (float& blinder : swing.blinders) {
        RealLimit{left, outer.maximum}.clamp(blinder);
        left = blinder;
    }
    const auto [r1, r2, r3, r4] = swing.blinders;
    limits.blinders = {{{outer.minimum, r2}, {r1, r3}, {r2, r4}, {r3, outer.maximum}}};

    limits.i1Supervision = current(limits.i1Supervision);
    limits.residualBlock = current(limits.residualBlock);
    limits.timer.clamp(swing.timer);
    limits.resetTime.clamp(swing.resetTime);
    limits.i1Supervision.clamp(swing.i1Supervision);
    limits.residualBlock.clamp(swing.residualBlock);
}

void SettingRanges::recalculateZone4()
{
    DistanceZone& ground = m_group.groundZones[Zone4];
    DistanceZone& phase = m_group.phaseZones[Zone4];
    if (zone4LooksForward()) {
        giveZone4AReach(ground);
        giveZone4AReach(phase);
        m_limits.groundZones[Zone4].forwardReach.clamp(ground.forwardReach);
        m_limits.phaseZones[Zone4].forwardReach.clamp(phase.forwardReach);
    } else if (zone4LooksBackOnly()) {
        ground.forwardReach = 0;
        phase.forwardReach = 0;
    }
}

void SettingRanges::adjustValues()
{
    m_limits.line.z1Magnitude.clamp(m_group.line.z1Magnitude);
    m_limits.line.z0Magnitude.clamp(m_group.line.z0Magnitude);
    for (DirectionalGroundElement& element : m_group.directionalGround) {
        m_limits.directionalGround.residualPickup.clamp(element.residualPickup);
        m_limits.directionalGround.pickupDelay.clamp(element.pickupDelay);
    }

    m_limits.syncCheck.angleDifference.clamp(m_group.syncCheck.angleDifference);
    m_limits.syncCheck.tp.clamp(m_group.syncCheck.tp);
    m_limits.syncCheck.td.clamp(m_group.syncCheck.td);
    m_limits.syncCheck.minVoltage.clamp(m_group.syncCheck.minVoltage);
    m_limits.syncCheck.maxVoltage.clamp(m_group.syncCheck.maxVoltage);

    for (BreakerFailure& element : m_group.breakerFailure) {
        m_limits.breakerFailure.tp1.clamp(element.tp1);
        m_limits.breakerFailure.tp2.clamp(element.tp2);
    }
    m_limits.lossOfPotential.i1Block.clamp(m_group.lossOfPotential.i1Block);
    m_limits.lossOfPotential.residualBlock.clamp(m_group.lossOfPotential.residualBlock);
    adjustRecloser();
    for (int stage = 0; stage < FrequencyStageCount; ++stage) {
        m_limits.frequency[stage].pickup.clamp(m_group.frequency[stage].pickup);
        m_limits.frequency[stage].tp.clamp(m_group.frequency[stage].tp);
    }
    m_limits.impedanceCircleTrigger.clamp(m_group.impedanceCircle.trigger);
    m_limits.deadLine.phasePickup.clamp(m_group.deadLine.phasePickup);
    m_limits.deadLine.neutralPickup.clamp(m_group.deadLine.neutralPickup);

    for (int kind = 0; kind < OvercurrentCount; ++kind) {
        OvercurrentElement& element = m_group.overcurrent[kind];
        if (element.instantaneousPickup != PickupOff)
            m_limits.overcurrent[kind].instantaneousPickup.clamp(element.instantaneousPickup);
        m_limits.overcurrent[kind].timePickup.clamp(element.timePickup);
    }
    m_limits.lowSet.pickup.clamp(m_group.lowSet[MainSide].pickup);

    m_limits.weakInfeed.undervoltagePickup.clamp(m_group.weakInfeed.undervoltagePickup);
    m_limits.weakInfeed.overvoltagePickup.clamp(m_group.weakInfeed.overvoltagePickup);
    m_limits.weakInfeed.twd1.clamp(m_group.weakInfeed.twd1);
    m_limits.weakInfeed.twd2.clamp(m_group.weakInfeed.twd2);
    m_limits.weakInfeed.twd3.clamp(m_group.weakInfeed.twd3);
}

void SettingRanges::adjustRecloser()
{
    const RecloserLimits& limits = m_limits.recloser;
    Recloser& recloser = m_group.recloser;
    limits.shots.clamp(recloser.shots);
    limits.mode.clamp(recloser.mode);
    limits.mainBreakerInput.clamp(recloser.mainBreakerInput);
    limits.auxBreakerInput.clamp(recloser.auxBreakerInput);
    limits.followerSwitch.clamp(recloser.followerSwitch);
    limits.t1.clamp(recloser.t1);
    limits.t2.clamp(recloser.t2);
    limits.t3.clamp(recloser.t3);
    limits.t4.clamp(recloser.t4);
    limits.tp.clamp(recloser.tp);
    limits.td.clamp(recloser.td);
    limits.tdi.clamp(recloser.tdi);
    limits.tdb.clamp(recloser.tdb);
    limits.tf.clamp(recloser.tf);
    limits.tc.clamp(recloser.tc);
}

bool SettingRanges::zone4LooksBackOnly() const
{
    return m_group.scheme.select == PottScheme || m_group.scheme.select == BlockingScheme;
}

bool SettingRanges::zone4LooksForward() const
{
    return m_group.scheme.select == BasicScheme || m_group.scheme.select == PuttScheme;
}

/// A zone that has lost its forward reach to another scheme gets a tenth of the line.
void SettingRanges::giveZone4AReach(DistanceZone& zone) const
{
    if (zone.forwardReach == 0)
        zone.forwardReach = static_cast<float>(m_group.line.z1Magnitude * 0.1);
}

RealLimit SettingRanges::impedance(RealLimit atFiveAmperes) const
{
    return m_oneAmpere ? scaled(atFiveAmperes, 5) : atFiveAmperes;
}

RealLimit SettingRanges::current(RealLimit atFiveAmperes) const
{
    return m_oneAmpere ? scaled(atFiveAmperes, 0.2) : atFiveAmperes;
}

} // namespace zek::kdrv
