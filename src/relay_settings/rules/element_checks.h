// Finds what still depends on a protection element before an editor switches it off.
#pragma once

#include "relay_settings/model/zek_data.h"

#include <span>

namespace zek::kdrv {

enum class Element : int {
    CommunicationScheme = 2,
    WeakInfeedInUse = 3,
    PhaseZone = 4,  ///< sub-index 0 to 3
    GroundZone = 5, ///< sub-index 0 to 3
    SyncCheck = 6,
    Undervoltage = 7,   ///< sub-index is a `Side`
    BreakerFailure = 8, ///< sub-index is a `Side`
    LowSet = 9,         ///< sub-index is a `Side`
    PhaseOvercurrent = 10,
    NeutralOvercurrent = 11,
    NegativeSequenceOvercurrent = 12,
    Overvoltage = 13, ///< sub-index is a `Side`
    LossOfPotential = 14,
    PowerSwing = 15,
    PowerSwingTrip = 16, ///< version 6 only
    Recloser = 17,
    Frequency = 18, ///< sub-index is a `FrequencyStage`
    DeadLinePickup = 19,
    WeakInfeed = 20,
    ImpedanceCircle = 21,
    DrvLogic = 22,   ///< sub-index 0 to 9
    GroupLogic = 23, ///< sub-index 0 to 15
    AuxCtInput = 24, ///< looks at all groups
};

/// The question put to an element check, and the text of its answer.
struct SMsg {
    Element element{};
    int subIndex = 0;
    QString text = {}; ///< one line for each user of the element
};

/// Results of `checkElementUse`.
enum ElementUse : int { NotInUse = 0, InUse = 1, SchemeUsedByLogic = 2 };

/// Bits of the result of `checkAuxCtUse`.
enum AuxCtUse : int { UsedByRecloser = 1, UsedByBreakerFailure = 2 };

/// Whether anything in `group` uses the element of `message`; the users are named in its text.
ElementUse checkElementUse(const CZEKData& group, int version, SMsg& message);

int checkAuxCtUse(std::span<const CZEKData> groups, int version);

} // namespace zek::kdrv
