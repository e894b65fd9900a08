#include "relay_settings/zones/zone_characteristic.h"

#include "relay_settings/documents/settings_document.h"
#include "relay_settings/model/file_version.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace zek::kdrv {
namespace {

/// R and X.
using Point = std::complex<double>;

constexpr int MhoSteps = 360;
constexpr int QuadrilateralZoneCount = 3;
constexpr double ExtentPerReach = 1.5;
/// A factor that turns a point a quarter of the way round, anticlockwise.
constexpr Point QuarterTurn{0, 1};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

void append(PointList& list, Point point)
{
    list.r.push_back(point.real());
    list.x.push_back(point.imag());
}

/// What turns the file's reaches into `units`; 0 when that needs a transformer ratio that is not set.
double reachScale(const SystemSettings& system, int version, int units)
{
    const bool storedAsPrimary = version < FirstSecondaryOhmsVersion;
    if (units == OhmsAsStored || storedAsPrimary == (units == PrimaryOhms))
        return 1;
    if (system.ptRatio <= 0 || system.ctRatio <= 0)
        return 0;
    const double primaryPerSecondary = double(system.ptRatio) / system.ctRatio;
    return storedAsPrimary ? 1 / primaryPerSecondary : primaryPerSecondary;
}

/// Draws the zones of one setting group.
class ZoneGeometry {
public:
    ZoneGeometry(const SettingsDocument& document, int version, int units)
        : m_line(document.workingGroup()->line), m_along(std::polar(1.0, radians(m_line.z1Angle))),
          m_scale(reachScale(document.relay().system, version, units)), m_directional(version >= FirstEightGroupVersion)
    {
    }

    template <typename Zones>
    void build(ZoneCharacteristic& result, const Zones& zones, bool withReverseDirection) const
    {
        copyLineValues(result);
        double largestReach = 0;
        for (int i = 0; i < ZoneCount; ++i) {
            if (!zones[i].enabled)
                continue;
            result.mho[i] = mho(zones[i], i);
            largestReach = std::max({largestReach, forwardReach(zones[i]), reverseReach(zones[i], i)});
        }
        if (m_directional)
            result.directional = directionalLines(ExtentPerReach * largestReach, withReverseDirection);
    }

    SQuad quadrilateral(const GroundZone& zone, int index) const
    {
        const double left = -zone.r1 * m_scale;
        const double right = zone.r2 * m_scale;
        const Point top = forwardReach(zone) * m_along;
        // Where a resistive side ends: at the reverse reach, or on the directional line through the origin.
        const auto bottom = [&](double resistance) {
            const double behind = hasReverseReach(index) ? reverseReach(zone, index) : resistance * m_along.real();
            return resistance - behind * m_along;
        };
        const std::array<Point, 5> corners{top + left, top + right, bottom(right), bottom(left), top + left};
        SQuad quad;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            quad.r[i] = corners[i].real();
            quad.x[i] = corners[i].imag();
        }
        return quad;
    }

private:
    double forwardReach(const DistanceZone& zone) const { return zone.forwardReach * m_scale; }

    double reverseReach(const DistanceZone& zone, int index) const
    {
        return hasReverseReach(index) ? zone.reverseReach * m_scale : 0;
    }

    void copyLineValues(ZoneCharacteristic& result) const
    {
        result.k0Magnitude = m_line.k0Magnitude;
        result.k0Angle = m_line.k0Angle;
        result.k0Override = m_line.k0Override;
        result.z0Magnitude = m_line.z0Magnitude;
        result.z0Angle = m_line.z0Angle;
        result.z1Magnitude = m_line.z1Magnitude;
        result.z1Angle = m_line.z1Angle;
    }

    /// The points from which the chord between the two reaches subtends the characteristic angle: an arc on either
    /// side of it. They are taken one degree apart, as seen from the middle of the chord, from the forward reach on.
    PointList mho(const DistanceZone& zone, int index) const
    {
        const double halfChord = (forwardReach(zone) + reverseReach(zone, index)) / 2;
        const double angle = zone.characteristicAngle;
        if (!(halfChord > 0 && angle > 0 && angle < 180))
            return {};
        const Point middle = (forwardReach(zone) - halfChord) * m_along;
        const double centreOffset = halfChord / std::tan(radians(angle));

        PointList outline;
        for (int step = 0; step <= MhoSteps; ++step) {
            const Point ray = std::polar(1.0, radians(step % MhoSteps));
            const double toCentre = centreOffset * std::abs(ray.imag());
            append(outline, middle + (toCentre + std::hypot(toCentre, halfChord)) * ray * m_along);
        }
        return outline;
    }

    PointList directionalLines(double extent, bool withReverseDirection) const
    {
        const Point forward = extent * m_along;
        PointList lines;
        for (Point point : {forward * QuarterTurn, -forward * QuarterTurn, Point(), forward})
            append(lines, point);
        if (withReverseDirection) {
            append(lines, Point());
            append(lines, -forward);
        }
        return lines;
    }

    const LineSettings& m_line;
    Point m_along; ///< of length 1, at the line's angle
    double m_scale;
    bool m_directional;
};

} // namespace

cDev21Pv7Dlg::cDev21Pv7Dlg(const SettingsDocument& document, int version, int units)
{
    if (const CZEKData* group = document.workingGroup())
        ZoneGeometry(document, version, units).build(*this, group->phaseZones, false);
}

cDev21Nv7Dlg::cDev21Nv7Dlg(const SettingsDocument& document, int version, int units)
{
    const CZEKData* group = document.workingGroup();
    if (!group)
        return;
    const ZoneGeometry geometry(document, version, units);
    geometry.build(*this, group->groundZones, true);
    if (version < FirstEightGroupVersion)
        return;
    for (int i = 0; i < QuadrilateralZoneCount; ++i) {
        if (group->groundZones[i].enabled)
            quads[i] = geometry.quadrilateral(group->groundZones[i], i);
    }
}

} // namespace zek::kdrv
