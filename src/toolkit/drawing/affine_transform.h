// Maps points for rotated and mirrored drawings.
#pragma once

#include <QPoint>
#include <QTransform>

namespace zek {

/// Each step applies to the points before the steps made earlier do.
class AffineTransform {
public:
    void translate(double dx, double dy);
    void rotate(double degrees);
    /// Flips the x axis.
    void Mirror();

    /// Degrees, above -180 and up to 180.
    double getRotation() const { return m_rotation; }
    bool isMirrored() const { return m_mirrored; }

    int toLogicalX(double x, double y) const { return WPtoLP(x, y).x(); }
    int toLogicalY(double x, double y) const { return WPtoLP(x, y).y(); }
    QPoint WPtoLP(double x, double y) const;
    QPoint WPtoLP(QPointF point) const { return WPtoLP(point.x(), point.y()); }

private:
    QTransform m_matrix;
    double m_rotation = 0;
    bool m_mirrored = false;
};

} // namespace zek
