// A straight line from the first corner of its bounds to the opposite one.
#pragma once

#include "toolkit/components/widgets/annotations/y_annotation.h"

#include <cstdint>

namespace zek {

class YLine : public YAnnotation {
    Y_OBJECT(YLine, YAnnotation)

public:
    YLine();

    /// The squared distance to the line from a point in the parent's coordinates.
    std::int64_t proximity(QPoint point) const;

    /// Only within half a grid unit of the line.
    bool contains(QPoint point) const override;
    void paint(YGraphics& g) override;
    void paintXOR(YGraphics& g) override;
};

} // namespace zek
