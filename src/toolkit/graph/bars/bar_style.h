// How the bars of one curve look.
#pragma once

#include "toolkit/drawing/y_graphics.h"

namespace zek {

struct BarStyle {
    enum class Shape { Line, Outlined, Filled, Hatched };

    Shape shape = Shape::Line;
    QColor color;
    /// A column reaches from `shift + inset` to `shift + width - inset` right of its sample; a line lies at `shift`.
    int shift = 0;
    int width = 1;
    int inset = 0;
    YGraphics::Hatch hatch = YGraphics::Hatch::Horizontal;
    QColor hatchBackground;

    /// Draws the bar of the sample at x. The coordinates may lie far outside `area`, beyond which nothing shows.
    void draw(YGraphics& g, const YRect& area, double x, double foot, double top) const;
};

} // namespace zek
