// Lines children up at their own length and hides those that do not fit.
#pragma once

#include "toolkit/components/layouts/y_layout.h"

namespace zek {

class YFlowLayout : public YLayout {
    Y_OBJECT(YFlowLayout, YLayout)

public:
    enum Orientation { Row, Column };

    explicit YFlowLayout(Orientation orientation = Row, int horzGap = 0, int vertGap = 0);

    /// `Fixed` or `Movable`; other values are ignored.
    void setDragMode(int mode);

    void layoutContainer(YContainer& container) override;
    DragConstraint getDragConstraint() const override { return m_dragMode; }

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    Orientation m_orientation;
    DragConstraint m_dragMode = Fixed;
};

} // namespace zek
