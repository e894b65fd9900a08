// The flags, options, commands and action names that graphs, their axis and their frames share.
#pragma once

namespace zek {

/// Bit numbers of the display flags.
namespace YGraphFlag {
enum : int { Grid = 0, Ticks = 1, Glyphs = 2, Trigger = 4, XIntercept = 5, YIntercept = 6, MarkerX = 7, MarkerO = 8 };
}

/// Bit numbers of a graph's options.
namespace YGraphOption {
enum : int { ThickThinLines = 4, InvertColors = 5, AutoColors = 6, KeepRightMargin = 8 };
}

namespace YGraphCommand {
// Answered by a graph.
inline constexpr int ResetX = 100;
inline constexpr int UndoZoom = 101;
inline constexpr int ToggleCrossHair = 103;
inline constexpr int ResetY = 110;
inline constexpr int RedoZoom = 111;
inline constexpr int ToggleOffsetControl = 115;
inline constexpr int ZoomIn = 151;
inline constexpr int ZoomOut = 152;
inline constexpr int FitY = 200;
inline constexpr int FitX = 210;
inline constexpr int CopyVisibleData = 900;
inline constexpr int CopyAllData = 901;
inline constexpr int PasteData = 950;

// In a graph's menu, but answered by its frame.
inline constexpr int ToggleGlyphs = 104;
inline constexpr int ToggleGrid = 105;
inline constexpr int ToggleTicks = 106;
inline constexpr int ToggleTrigger = 107;
inline constexpr int ToggleMarkers = 108;
inline constexpr int ToggleXIntercept = 112;
inline constexpr int ToggleYIntercept = 113;
inline constexpr int ResetAll = 120;

/// Sent by a graph whose ranges the user changed.
inline constexpr int ZoomChanged = 501;
/// Sent by a curve client, with the curve as source.
inline constexpr int CopyCurve = 805;
inline constexpr int CopyCurveRange = 810;
} // namespace YGraphCommand

namespace YGraphAction {
inline constexpr const char* Activate = "activate";
inline constexpr const char* Update = "update";
inline constexpr const char* UpdateScale = "update.scale";
inline constexpr const char* UpdateOffset = "update.offset";
inline constexpr const char* UpdateTrigger = "updatetrigger";
inline constexpr const char* ColorChange = "color.change";
inline constexpr const char* Modified = "modified";
inline constexpr const char* CurveAdded = "curve.added";
inline constexpr const char* CurveRemoved = "curve.removed";
inline constexpr const char* ClipRange = "CLIP.RANGE";
inline constexpr const char* ClipAll = "CLIP.ALL";
inline constexpr const char* ComponentAdded = "component_added";
inline constexpr const char* ComponentRemoved = "component_removed";
inline constexpr const char* ComponentActivated = "component_activated";
} // namespace YGraphAction

} // namespace zek
