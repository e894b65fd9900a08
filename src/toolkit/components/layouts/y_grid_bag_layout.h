// Places named children by fractional cell coordinates.
#pragma once

#include "toolkit/base/y_properties.h"
#include "toolkit/components/layouts/y_layout.h"

namespace zek {

/// The constraint is "left, top, right, bottom", counted in cells.
class YGridBagLayout : public YLayout {
    Y_OBJECT(YGridBagLayout, YLayout)

public:
    explicit YGridBagLayout(int columns = 100, int rows = 100);

    void layoutContainer(YContainer& container) override;
    void addLayoutComponent(YComponent& child, const QString& constraint) override;
    void removeLayoutComponent(YComponent& child) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    int m_columns;
    int m_rows;
    YProperties m_constraints; ///< By the child's name.
};

} // namespace zek
