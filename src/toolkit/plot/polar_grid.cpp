#include "toolkit/plot/polar_grid.h"

#include "toolkit/components/core/y_component.h"
#include "toolkit/plot/clipped_line.h"
#include "toolkit/plot/plot_mapping.h"

#include <QtMath>

#include <numbers>

namespace zek {
namespace {

constexpr QColor lineColor = fromColorRef(0xA0A0A0);
constexpr QColor labelColor = colors::midGray;
constexpr int arcSegments = 120;
constexpr int phaseStep = 45;
constexpr int fullTurn = 360;
/// The labels' distance from the origin, as a share of the reach; and at most that share of the plot's shorter side,
/// so that a wide plot shows them all.
constexpr double labelShareOfReach = 0.25;
constexpr double labelShareOfSide = 0.42;
constexpr QPointF labelOffset(2, 0);

QPointF along(QPointF centre, double radius, double radians)
{
    return centre + radius * QPointF(std::cos(radians), -std::sin(radians));
}

double lengthOf(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

/// Only the arcs that can show are drawn, as a deep zoom puts the origin very many circles away.
void drawMagnitudeGrid(YGraphics& g, const QRectF& area, QPointF centre, double step, double reach)
{
    const QPointF toArea = area.center() - centre;
    const double distance = lengthOf(toArea);
    const double areaRadius = std::hypot(area.width(), area.height()) / 2;
    const double direction = std::atan2(-toArea.y(), toArea.x());
    const double halfSweep = distance > areaRadius ? std::asin(areaRadius / distance) : std::numbers::pi;

    const double first = std::max(std::floor((distance - areaRadius) / step), 1.0);
    const int count = roundToUnit(2 * areaRadius / step) + 2;
    for (int circle = 0; circle < count && (first + circle) * step < reach; ++circle) {
        ClippedLine arc(g, area);
        for (int segment = 0; segment <= arcSegments; ++segment) {
            const double angle = direction + halfSweep * (2.0 * segment / arcSegments - 1);
            arc.lineTo(along(centre, (first + circle) * step, angle));
        }
    }
}

void drawPhaseGrid(YGraphics& g, const PlotMapping& mapping, QPointF centre, double reach)
{
    for (int degrees = 0; degrees < fullTurn; degrees += phaseStep) {
        ClippedLine line(g, mapping.area());
        line.lineTo(centre);
        line.lineTo(along(centre, reach, qDegreesToRadians(degrees)));
    }
    const double shorterSide = std::min(mapping.area().width(), mapping.area().height());
    const double labelDistance = std::min(reach * labelShareOfReach, shorterSide * labelShareOfSide);
    g.setColor(labelColor);
    for (int degrees = phaseStep; degrees < fullTurn; degrees += phaseStep) {
        const QPointF place = along(centre, labelDistance, qDegreesToRadians(degrees)) + labelOffset;
        if (mapping.shows(place))
            g.drawString(QString::number(degrees) + u'º', place.toPoint());
    }
}

} // namespace

void drawPolarGrid(YGraphics& g, const PlotMapping& mapping, double step, double reach)
{
    const auto [smallerScale, largerScale] = std::minmax({mapping.scaleX(), mapping.scaleY()});
    if (!(step * smallerScale >= YComponent::getUnitSize() / 4))
        return;
    const QPointF centre = mapping.toPoint(0.0, 0.0);
    g.setColor(lineColor, 1, YGraphics::Dot);
    drawMagnitudeGrid(g, mapping.area(), centre, step * smallerScale, reach * smallerScale);
    drawPhaseGrid(g, mapping, centre, reach * largerScale);
}

} // namespace zek
