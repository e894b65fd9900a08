// Lays children out in equal cells.
#pragma once

#include "toolkit/components/layouts/y_layout.h"

namespace zek {

/// (0, 1) is one column of as many cells as there are children, (1, 0) one such row; two positive counts are a grid.
class YGridLayout : public YLayout {
    Y_OBJECT(YGridLayout, YLayout)

public:
    explicit YGridLayout(int rows = 0, int columns = 1, int horzGap = 0, int vertGap = 0);

    /// `Fixed` or `Movable`; other values are ignored.
    void setDragMode(int mode);

    void layoutContainer(YContainer& container) override;
    DragConstraint getDragConstraint() const override;
    QSize minimumLayoutSize(const YContainer& container) const override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    bool isColumn() const { return m_rows == 0 && m_columns == 1; }
    bool isRow() const { return m_rows == 1 && m_columns == 0; }
    bool isGrid() const { return m_rows > 0 && m_columns > 0; }

    int m_rows;
    int m_columns;
    DragConstraint m_dragMode = Fixed;
};

} // namespace zek
