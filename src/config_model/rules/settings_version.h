// The settings versions at which the format of a configuration changed.
#pragma once

namespace zek::voran::settings_version {

// VORAN R2 recorders.
inline constexpr int first = 1;
inline constexpr int withLogic = 2;
inline constexpr int withNotify = 3;
inline constexpr int withTrend = 4;
inline constexpr int withDC = 5;
inline constexpr int withRecordAlarm = 6;
inline constexpr int withSummedLocatorInputs = 6;
inline constexpr int lastR2 = 7;

// VORAN R3 recorders.
inline constexpr int firstR3 = 201;
inline constexpr int withPMU = 202;
inline constexpr int withCDR = 203;
inline constexpr int withUserUnits = 204;

/// Stands for the configuration's own version where an operation takes one.
inline constexpr int own = -1;

constexpr bool isR2(int version)
{
    return version >= first && version <= lastR2;
}

constexpr bool isR3(int version)
{
    return version >= firstR3;
}

constexpr bool exists(int version)
{
    return isR2(version) || isR3(version);
}

} // namespace zek::voran::settings_version
