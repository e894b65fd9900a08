// The numbers by which the relay knows the inputs of its logic equations.
#pragma once

#include <optional>

namespace zek::kdrv {

/// The DrvLogic inputs, as version 7 numbers them.
enum class Signal {
    NotUsed = 0,
    Phase1Trip,
    Phase2Trip,
    Phase3Trip,
    Phase4Trip,
    Trip51,
    Trip50,
    Ground1Trip,
    Ground2Trip,
    Ground3Trip,
    Ground4Trip,
    OutOfStep,
    ImpedanceCircle,
    Trip51N,
    Trip50N,
    Trip4651,
    Trip4650,
    DeadLinePickup,
    SchemeTrip,
    SchemeSend,
    DirectionalGroundForward = 20,
    DirectionalGroundReverse,
    Alarm60,
    Phase2Alarm,
    Phase3Alarm,
    Phase4Alarm,
    Ground2Alarm,
    Ground3Alarm,
    Ground4Alarm,
    Alarm51,
    Alarm51N,
    Alarm4651,
    AuxFailureAlarm,
    OuterBlinderAlarm,
    InnerBlinderAlarm,
    MainUndervoltage,
    AuxUndervoltage,
    MainOvervoltage,
    AuxOvervoltage,
    MainLowSet,
    SyncCheck,
    FirstExternalInput = 41,
    FirstDrvLogic = 50,
    AuxLowSet = 60,
    DirectionalElement,
    OutputContact14,
    MainBreakerFailure1,
    MainBreakerFailure2,
    AuxBreakerFailure1,
    AuxBreakerFailure2,
    MainReclose,
    AuxReclose,
    LeadLockout,
    FollowLockout = 70,
    OverFrequency1,
    OverFrequency2,
    UnderFrequency1,
    UnderFrequency2,
    FirstVirtualInput = 75,
};

/// The group-logic inputs, numbered alike in versions 6 and 7. The last group logic and the first virtual input
/// share a number, as they do in the relay.
namespace group_input {
inline constexpr int FirstExternalInput = 1;
inline constexpr int FirstDrvLogic = 10;
inline constexpr int FirstGroupLogic = 20;
inline constexpr int FirstVirtualInput = 35;
} // namespace group_input

/// The number of `signal` in a file of `version`; nothing when that version does not have it.
std::optional<int> signalNumber(Signal signal, int version);

/// The version-7 number of a version-6 DrvLogic operand.
int operandFromVersion6(int number);

} // namespace zek::kdrv
