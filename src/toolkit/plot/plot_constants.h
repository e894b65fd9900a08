// The plot types, commands and action names that a plot, its curve lists and its frame share.
#pragma once

namespace zek {

/// All three plot Cartesian values; they differ in grid and marks.
namespace YPlotType {
enum : int { XY, Polar, Scatter };

constexpr bool isValid(int type)
{
    return type >= XY && type <= Scatter;
}
} // namespace YPlotType

/// A plot also answers most of the `YGraphCommand`s.
namespace YPlotCommand {
inline constexpr int PasteToXAxis = 600;
inline constexpr int PasteToYAxis = 601;
} // namespace YPlotCommand

namespace YPlotAction {
inline constexpr const char* SecondaryCurveAdded = "sec.curve.added";
inline constexpr const char* AdjustAperture = "adjust.aperture";
inline constexpr const char* FocusMarker = "focus.marker";
inline constexpr const char* MoveToXAxis = "COL.LEFT";
inline constexpr const char* MoveToYAxis = "COL.RIGHT";
} // namespace YPlotAction

} // namespace zek
