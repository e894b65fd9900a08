// The picture strip of the markers that ride on an axis.
#pragma once

namespace zek {

class YImage;

/// The cells of the strip. The trigger and the pins point up at the middle of their cell. `X` and `O` are flags that
/// hang to either side of their pole, so that both show when they stand together.
namespace MarkerGlyph {
enum : int {
    X,
    O,
    Trigger,
    OBeyondRight,
    XBeforeLeft,
    BothBeyondRight,
    BothBeforeLeft,
    XPin,
    OPin,
    XBeyondRight,
    OBeforeLeft,
};

inline constexpr int cellCount = 11;
/// The pole of `X` stands this far right of the middle of its cell, that of `O` as far left.
inline constexpr int poleOffset = 2;
} // namespace MarkerGlyph

/// The resource "GRAPH_MARKERS", loaded on first use.
const YImage& markerGlyphs();

} // namespace zek
