#include "toolkit/drawing/affine_transform.h"

#include "toolkit/drawing/y_rect.h"

namespace zek {
namespace {

constexpr double halfTurn = 180;

double withinHalfTurn(double degrees)
{
    if (degrees > halfTurn)
        return degrees - 2 * halfTurn;
    return degrees <= -halfTurn ? degrees + 2 * halfTurn : degrees;
}

} // namespace

void AffineTransform::translate(double dx, double dy)
{
    m_matrix.translate(dx, dy);
}

void AffineTransform::rotate(double degrees)
{
    m_rotation = withinHalfTurn(m_rotation + (m_mirrored ? -degrees : degrees));
    m_matrix.rotate(degrees);
}

void AffineTransform::Mirror()
{
    m_rotation = withinHalfTurn(halfTurn - m_rotation);
    m_mirrored = !m_mirrored;
    m_matrix.scale(-1, 1);
}

QPoint AffineTransform::WPtoLP(double x, double y) const
{
    const QPointF mapped = m_matrix.map(QPointF(x, y));
    return {roundToUnit(mapped.x()), roundToUnit(mapped.y())};
}

} // namespace zek
