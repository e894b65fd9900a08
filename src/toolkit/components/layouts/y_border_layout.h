// Places children in four margins and the centre between them.
#pragma once

#include "toolkit/components/layouts/y_layout.h"
#include "toolkit/drawing/y_rect.h"

#include <array>

namespace zek {

/// The constraint is "North", "South", "West", "East" or "Center". A region remembers its child by name, so name a
/// child before adding it.
class YBorderLayout : public YLayout {
    Y_OBJECT(YBorderLayout, YLayout)

public:
    explicit YBorderLayout(int west = 0, int north = 0, int east = 0, int south = 0);

    /// A negative size leaves that margin as it is.
    void setMargins(int west, int north, int east, int south);
    YRect getMargins() const { return m_margins; }

    void layoutContainer(YContainer& container) override;
    void addLayoutComponent(YComponent& child, const QString& constraint) override;
    void removeLayoutComponent(YComponent& child) override;

    void copy(const YObject& other) override;
    void Serialize(Archive& archive) override;

private:
    enum Region { North, South, West, East, Center, RegionCount };

    YRect m_margins;
    std::array<QString, RegionCount> m_names;
};

} // namespace zek
