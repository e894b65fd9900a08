// The rules by which the limits of a setting group follow from other settings, and settings from their limits.
#pragma once

#include "relay_settings/model/relay_settings.h"
#include "relay_settings/model/zek_data.h"

namespace zek::kdrv {

/// `x` rounded to `decimals` places; a half goes toward positive infinity.
double RoundToDecimals(double x, int decimals);

/// Applies the rules to one setting group, which it borrows.
class SettingRanges {
public:
    SettingRanges(CZEKData& group, const RelaySettings& relay);

    /// The limits that all the rules give for `group`, without moving any of its settings.
    static GroupLimits limitsOf(CZEKData group, const RelaySettings& relay);

    void calculateLineLength();
    /// Takes the constants and the multiplier range of the element's curve; false for an unknown curve.
    bool calculateOvercurrent(OvercurrentKind kind);
    /// The limits that follow the CT format, the frequency or a neighbouring setting. Scales fresh limits only.
    void calculateDependentLimits();
    void calculatePhaseZones();
    void calculateGroundZones();
    void calculatePowerSwing();
    /// Gives zone 4 the forward reach that the communication scheme calls for.
    void recalculateZone4();
    /// Clamps the settings that none of the calculations above does.
    void adjustValues();

private:
    bool zone4LooksBackOnly() const;
    bool zone4LooksForward() const;
    void giveZone4AReach(DistanceZone& zone) const;
    RealLimit impedance(RealLimit atFiveAmperes) const;
    RealLimit current(RealLimit atFiveAmperes) const;
    void calculateGroundReaches(int index);
    void adjustRecloser();

    CZEKData& m_group;
    GroupLimits& m_limits;
    const RelaySettings& m_relay;
    bool m_oneAmpere;
};

} // namespace zek::kdrv
