// Free placement: children keep their bounds, and the user may move and resize them.
#pragma once

#include "toolkit/components/layouts/y_layout.h"

namespace zek {

class YBagLayout : public YLayout {
    Y_OBJECT(YBagLayout, YLayout)

public:
    DragConstraint getDragConstraint() const override { return FreePlacement; }
};

} // namespace zek
