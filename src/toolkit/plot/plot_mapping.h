// The linear map from axis values to the plot rectangle, in real numbers so that far-off points do not overflow.
#pragma once

#include "toolkit/drawing/y_rect.h"
#include "toolkit/graph/data/interval.h"

#include <QRectF>

namespace zek {

class PlotMapping {
public:
    PlotMapping(const YRect& plot, const Interval& x, const Interval& y)
        : m_area(plot.toQRect()), m_corner(x.low, y.low), m_scaleX(plot.width() / x.width()),
          m_scaleY(plot.height() / y.width())
    {
    }

    /// False for an empty rectangle or range, in which nothing can be drawn.
    bool isValid() const { return std::isfinite(m_scaleX) && std::isfinite(m_scaleY) && m_scaleX > 0 && m_scaleY > 0; }
    const QRectF& area() const { return m_area; }
    /// Logical units to an axis unit.
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }

    /// In the plot panel's coordinates.
    QPointF toPoint(double x, double y) const
    {
        return {m_area.left() + (x - m_corner.x()) * m_scaleX, m_area.bottom() - (y - m_corner.y()) * m_scaleY};
    }
    /// False for a point that is not finite.
    bool shows(QPointF point) const
    {
        return point.x() >= m_area.left() && point.x() <= m_area.right() && point.y() >= m_area.top() &&
               point.y() <= m_area.bottom();
    }

private:
    QRectF m_area;
    QPointF m_corner;
    double m_scaleX;
    double m_scaleY;
};

} // namespace zek
