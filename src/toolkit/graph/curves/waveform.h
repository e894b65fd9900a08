// Draws the samples of a record as a line, as points or as an area.
#pragma once

#include "toolkit/drawing/y_graphics.h"
#include "toolkit/graph/data/interval.h"

namespace zek {

class YRecordProducer;

struct Waveform {
    enum Style { Line, Point, Area, LinePoint };

    /// The values at the edges of the rectangle.
    Interval x;
    Interval y;
    QColor color;
    int lineWidth = 1;
    int style = Line;

    /// Draws the samples [first, end) of the selected trace; a negative end means all. Values that are not finite
    /// leave a gap. Drawing may reach a little beyond the rectangle.
    void draw(YGraphics& g, const YRect& rect, const YRecordProducer& record, int first = 0, int end = -1) const;
};

} // namespace zek
