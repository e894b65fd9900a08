#include "toolkit/graph/axis/marker_glyphs.h"

#include "toolkit/drawing/y_image.h"

namespace zek {

const YImage& markerGlyphs()
{
    static const YImage strip("GRAPH_MARKERS", MarkerGlyph::cellCount);
    return strip;
}

} // namespace zek
