// Stacks children and shares the height out between their minimum and preferred heights.
#pragma once

#include "toolkit/components/layouts/y_layout.h"

namespace zek {

class YFormLayout : public YLayout {
    Y_OBJECT(YFormLayout, YLayout)

public:
    explicit YFormLayout(int horzGap = 0, int vertGap = 0) : YLayout(horzGap, vertGap) {}

    void layoutContainer(YContainer& container) override;
    QSize minimumLayoutSize(const YContainer& container) const override;
    QSize preferredLayoutSize(const YContainer& container) const override;
};

} // namespace zek
