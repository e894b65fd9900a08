// The allowed range of each setting; a new block holds the fixed values, before any rule is applied.
#pragma once

#include "relay_settings/model/elements.h"

namespace zek::kdrv {

template <typename T>
struct Limit {
    T minimum{};
    T maximum{};

    /// Moves `value` to the nearest limit. The maximum wins over a minimum that lies above it.
    void clamp(T& value) const
    {
        if (value < minimum)
            value = minimum;
        if (value > maximum)
            value = maximum;
    }
};

using RealLimit = Limit<float>;
using IntLimit = Limit<int>;

/// Stands for a setting that a zone does not have.
inline constexpr RealLimit NoLimit{-1, -1};
inline constexpr RealLimit ReachLimit{0.05F, 66};
inline constexpr RealLimit CurrentLimit{0.5F, 50};
inline constexpr RealLimit SupervisionLimit{0.2F, 50};
inline constexpr RealLimit DelayLimit{0, 10};

struct SystemLimits {
    RealLimit baseMva{1, 1000};
    RealLimit ctRatio{1, 10000};
    RealLimit i2CtRatio{1, 10000};
    RealLimit i3CtRatio{1, 10000};
    RealLimit i4CtRatio{1, 20000};
    RealLimit ptRatio{1, 10000};
    RealLimit busPtRatio{1, 20000};
};

struct RecordLimits {
    RealLimit transientLength{0.2F, 2};
    IntLimit swingLength{60, 120};
};

struct LineLimits {
    RealLimit voltage{1, 1000};
    RealLimit length{0.5F, 2000};
    RealLimit z1Magnitude = ReachLimit;
    RealLimit z1Angle{45, 89};
    RealLimit z0Magnitude{0.05F, 300};
    RealLimit z0Angle{45, 89};
    RealLimit k0Magnitude{0.1F, 2};
    RealLimit k0Angle{-25, 25};
};

struct SchemeLimits {
    RealLimit sendPickup{0, 1};
    RealLimit sendDropout{0, 1};
    RealLimit pottPickup{0, 0.5F};
    RealLimit pottDropout{0, 0.5F};
    RealLimit zone2Pickup{0.005F, 0.5F};
    RealLimit receiverDropout{0, 0.5F};
};

struct ZoneLimits {
    RealLimit forwardReach = ReachLimit;
    RealLimit reverseReach = ReachLimit;
    RealLimit characteristicAngle{70, 140};
    RealLimit deltaCurrentSupervision = SupervisionLimit;
    RealLimit pickupDelay{0, 5};
};

struct GroundZoneLimits : ZoneLimits {
    RealLimit residualSupervision = SupervisionLimit;
    RealLimit r1 = ReachLimit;
    RealLimit r2 = ReachLimit;
};

inline constexpr std::array<ZoneLimits, ZoneCount> FixedPhaseZoneLimits{
    ZoneLimits{.reverseReach = NoLimit, .pickupDelay = NoLimit},
    ZoneLimits{.reverseReach = NoLimit, .pickupDelay = {0, 2}},
    ZoneLimits{},
    ZoneLimits{},
};

inline constexpr std::array<GroundZoneLimits, ZoneCount> FixedGroundZoneLimits{
    GroundZoneLimits{ZoneLimits{.reverseReach = {0, 0}, .pickupDelay = NoLimit}},
    GroundZoneLimits{ZoneLimits{.reverseReach = {0, 0}, .characteristicAngle = {25, 140}}},
    GroundZoneLimits{},
    GroundZoneLimits{},
};

struct SyncCheckLimits {
    RealLimit angleDifference{1, 50};
    RealLimit tp = DelayLimit;
    RealLimit td = DelayLimit;
    RealLimit minVoltage{40, 70};
    RealLimit maxVoltage{60, 90};
};

struct DefiniteTimeLimits {
    RealLimit pickup;
    RealLimit tp;
};

inline constexpr DefiniteTimeLimits UndervoltageLimits{{1, 70}, DelayLimit};
inline constexpr DefiniteTimeLimits OvervoltageLimits{{1, 120}, DelayLimit};
inline constexpr DefiniteTimeLimits OverFrequencyLimits{{60, 70}, {0.05F, 99.99F}};
inline constexpr DefiniteTimeLimits UnderFrequencyLimits{{50, 60}, {0.05F, 99.99F}};

struct OvercurrentLimits {
    QString curveName;
    RealLimit tms{0, 10};
    RealLimit instantaneousPickup = CurrentLimit;
    RealLimit timePickup = CurrentLimit;
    RealLimit reset{0.05F, 100};
    RealLimit t0{0, 10};
    RealLimit k{0.001F, 1000};
    RealLimit m{0.01F, 10};
};

struct LossOfPotentialLimits {
    RealLimit i1Block = CurrentLimit;
    RealLimit residualBlock = CurrentLimit;
};

struct PowerSwingLimits {
    std::array<RealLimit, 4> blinders{};
    RealLimit timer = DelayLimit;
    RealLimit resetTime = DelayLimit;
    RealLimit i1Supervision = CurrentLimit;
    RealLimit residualBlock = CurrentLimit;
};

struct DeadLineLimits {
    RealLimit phasePickup = CurrentLimit;
    RealLimit neutralPickup{0.1F, 50};
    RealLimit undervoltagePickup{0, 69};
    RealLimit i2ToI1Ratio{0, 10};
};

struct WeakInfeedLimits {
    RealLimit undervoltagePickup{0, 69};
    RealLimit overvoltagePickup{0, 100};
    RealLimit twd1{0.02F, 0.2F};
    RealLimit twd2{0.02F, 0.2F};
    RealLimit twd3{0.02F, 1};
};

struct DrvLogicLimits {
    RealLimit tp{0, 999};
    RealLimit td{0, 999};
};

struct LoadImpedanceLimits {
    RealLimit resistance{-150, 150};
    RealLimit reactance{-150, 150};
};

struct RecloserLimits {
    IntLimit shots{1, 4};
    IntLimit mode{0, 3};
    IntLimit mainBreakerInput{1, 19};
    IntLimit auxBreakerInput{0, 19};
    IntLimit followerSwitch{0, 1};
    RealLimit t1{0.1F, 999.9F};
    RealLimit t2{1, 999.9F};
    RealLimit t3{1, 999.9F};
    RealLimit t4{1, 999.9F};
    RealLimit tp{0.1F, 1};
    RealLimit td{0.1F, 999.9F};
    RealLimit tdi{0, 999.9F};
    RealLimit tdb{0, 999.9F};
    RealLimit tf{0, 999.9F};
    RealLimit tc{0, 999.9F};
};

struct BreakerFailureLimits {
    RealLimit tp1{0.01F, 99.99F};
    RealLimit tp2{0.01F, 99.99F};
};

struct DirectionalGroundLimits {
    RealLimit residualPickup{0.2F, 50};
    RealLimit pickupDelay{0, 1};
};

/// The limits of one setting group. A pair of elements with a single block here shares it.
struct GroupLimits {
    LineLimits line;
    SchemeLimits scheme;
    std::array<ZoneLimits, ZoneCount> phaseZones = FixedPhaseZoneLimits;
    std::array<GroundZoneLimits, ZoneCount> groundZones = FixedGroundZoneLimits;
    SyncCheckLimits syncCheck;
    std::array<DefiniteTimeLimits, 2> undervoltage{UndervoltageLimits, UndervoltageLimits};
    DefiniteTimeLimits lowSet{{0.1F, 50}, DelayLimit};
    std::array<OvercurrentLimits, 3> overcurrent;
    std::array<DefiniteTimeLimits, 2> overvoltage{OvervoltageLimits, OvervoltageLimits};
    LossOfPotentialLimits lossOfPotential;
    PowerSwingLimits powerSwing;
    DeadLineLimits deadLine;
    WeakInfeedLimits weakInfeed;
    DrvLogicLimits drvLogic;
    RealLimit impedanceCircleTrigger{0.1F, 50};
    LoadImpedanceLimits loadImpedance;
    std::array<DefiniteTimeLimits, 4> frequency{OverFrequencyLimits, OverFrequencyLimits, UnderFrequencyLimits,
                                                UnderFrequencyLimits};
    RecloserLimits recloser;
    BreakerFailureLimits breakerFailure;
    DirectionalGroundLimits directionalGround;
    IntLimit groupLogicDelay{0, 999};
};

} // namespace zek::kdrv
