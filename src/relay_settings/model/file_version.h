// The settings file versions at which the format changes.
#pragma once

namespace zek::kdrv {

inline constexpr int FirstLoadImpedanceVersion = 2;
/// From here on reaches are secondary ohms, and [ID] names the CT format and the frequency.
inline constexpr int FirstSecondaryOhmsVersion = 3;
inline constexpr int FirstPhaseRotationVersion = 5;
inline constexpr int FirstEightGroupVersion = 6;
inline constexpr int CurrentVersion = 7;
/// Files above `CurrentVersion` and up to this one are taken to be compatible.
inline constexpr int LastSupportedVersion = 15;

} // namespace zek::kdrv
