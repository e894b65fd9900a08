// The picture strip of the markers that ride on an axis.
#pragma once

namespace zek {

class YImage;

/// The cells of the strip. A marker points up, at the top middle of its cell.
namespace MarkerGlyph {
enum : int {
    X,
    O,
    Trigger,
    OBeyondRight,
    XBeforeLeft,
    BothBeyondRight,
    BothBeforeLeft,
};

inline constexpr int cellCount = 11;
} // namespace MarkerGlyph

/// The resource "GRAPH_MARKERS", loaded on first use.
const YImage& markerGlyphs();

} // namespace zek
