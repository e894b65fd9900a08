// The settings of each protection element: impedances in ohms, angles in degrees, times in seconds.
#pragma once

#include <QString>

#include <array>

namespace zek::kdrv {

inline constexpr int ZoneCount = 4;
inline constexpr int DrvLogicCount = 10;
inline constexpr int GroupLogicCount = 16;
inline constexpr int LogicOperandCount = 5;
inline constexpr int OutputMatrixRowCount = 98;

/// Only zones 3 and 4 look behind the relay. `zone` counts from 0.
constexpr bool hasReverseReach(int zone)
{
    return zone >= 2;
}

/// [LINE]
struct LineSettings {
    float voltage = 0; ///< the same in every group
    float length = 0;
    float z1Magnitude = 0;
    float z0Magnitude = 0;
    float z1Angle = 0;
    float z0Angle = 0;
    int k0Override = 0;
    float k0Magnitude = 0;
    float k0Angle = 0;
    int auxCtInputEnabled = 0; ///< the same in every group
};

/// Values of [SCHEME] SELECT.
enum SchemeType : int { BasicScheme = 1, PottScheme = 2, PuttScheme = 3, BlockingScheme = 4 };

/// [SCHEME]. The receiver inputs are numbers of the group-logic input list.
struct SchemeSettings {
    int select = 0;
    int receiver1Input = 0;
    int receiver2Input = 0;
    float sendPickup = 0;
    float sendDropout = 0;
    float pottPickup = 0;
    float pottDropout = 0;
    float zone2Pickup = 0;
    float receiverDropout = 0;
};

/// [D21P1] to [D21P4], and what the ground zones have in common with them.
struct DistanceZone {
    int enabled = 0;
    float forwardReach = 0;
    float reverseReach = 0;
    float characteristicAngle = 0;
    float pickupDelay = 0;
    float deltaCurrentSupervision = 0;
};

/// The value of CHAR_TYPE for a zone that is bounded by its resistive reaches.
inline constexpr int QuadrilateralCharacteristic = 1;

/// [D21N1] to [D21N4]
struct GroundZone : DistanceZone {
    int characteristicType = 0;
    float residualSupervision = 0;
    float r1 = 0; ///< resistive reach to the left of the line
    float r2 = 0; ///< resistive reach to the right of the line
};

using PhaseZones = std::array<DistanceZone, ZoneCount>;
using GroundZones = std::array<GroundZone, ZoneCount>;

/// [D5150], [D51N50N] and [D5046_5146]
struct OvercurrentElement {
    int enabled = 0;
    int direction = 0;
    int curve = 1; ///< the file's value plus one
    float tms = 0;
    float instantaneousPickup = 0;
    float timePickup = 0;
    float reset = 0;
    float t0 = 0;
    float k = 0;
    float m = 0;
};

/// [D50N_67F] and [D50N_67R]
struct DirectionalGroundElement {
    int actions = 0;
    int direction = 0;
    float residualPickup = 0;
    float pickupDelay = 0;
};

/// [D60]
struct LossOfPotential {
    int enabled = 0;
    float i1Block = 0;
    float residualBlock = 0;
};

/// [D68]
struct PowerSwing {
    int mode = 0;
    std::array<float, 4> blinders{}; ///< R1 to R4, signed
    float timer = 0;
    float resetTime = 0;
    float i1Supervision = 0;
    float residualBlock = 0;
    std::array<int, ZoneCount> zoneBlock{};
};

/// [DEADLINE]
struct DeadLinePickup {
    int enabled = 0;
    int secondHarmonicRestraint = 0;
    float undervoltagePickup = 0;
    float phasePickup = 0;
    float neutralPickup = 0;
    float i2ToI1Ratio = 0;
};

/// [WEAKINFEED]
struct WeakInfeed {
    int enabled = 0;
    float undervoltagePickup = 0;
    float overvoltagePickup = 0;
    float twd1 = 0;
    float twd2 = 0;
    float twd3 = 0;
};

/// [ZCIRCLE]
struct ImpedanceCircle {
    int enabled = 0;
    float trigger = 0;
};

/// The low-set overcurrent and the frequency sections: a threshold with a definite delay.
struct DefiniteTimeElement {
    int enabled = 0;
    float pickup = 0;
    float tp = 0;
};

/// [D27LINE], [D27BUS], [D59LINE] and [D59BUS]
struct VoltageElement : DefiniteTimeElement {
    int gateSwitch = 0;
};

/// [D252759]
struct SyncCheck {
    int enabled = 0;
    float angleDifference = 0;
    float tp = 0;
    float td = 0;
    int deadMainLiveAux = 0;
    int liveMainDeadAux = 0;
    int deadMainDeadAux = 0;
    float minVoltage = 0;
    float maxVoltage = 0;
};

/// [D21LOADIMP]
struct LoadImpedance {
    float resistance = 0;
    float reactance = 0;
};

/// [D79]. The breaker inputs are numbers of the group-logic input list.
struct Recloser {
    int enabled = 0;
    int syncEnabled = 0;
    int shots = 0;
    int mode = 0;
    int mainBreakerInput = 0;
    int auxBreakerInput = 0;
    int followerSwitch = 0;
    float t1 = 0;
    float t2 = 0;
    float t3 = 0;
    float t4 = 0;
    float tp = 0;
    float td = 0;
    float tdi = 0;
    float tdb = 0;
    float tf = 0;
    float tc = 0;
};

/// [D50MAINBF] and [D50AUXBF]
struct BreakerFailure {
    int enabled = 0;
    float tp1 = 0;
    float tp2 = 0;
};

/// What the two kinds of logic equation have in common.
struct LogicEquation {
    int enabled = 0;
    std::array<int, LogicOperandCount> operators{};
    std::array<int, LogicOperandCount> operands{}; ///< A to E: numbers of the equation's input list
    QString name;                                  ///< a file keeps 32 characters
};

/// [DRVLOGIC1] to [DRVLOGIC10]
struct DrvLogic : LogicEquation {
    int target = 0;
    float tp = 0;
    float td = 0;
};

/// [GROUPLOGIC01] to [GROUPLOGIC16]
struct GroupLogic : LogicEquation {
    int group = 0;
    int tp = 0;
};

/// [ACTIONS]: one value for each signal, in the order of `outputMatrixKeys`.
using OutputMatrix = std::array<int, OutputMatrixRowCount>;

} // namespace zek::kdrv
