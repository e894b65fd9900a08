#include "viewer/impedance/characteristics/outlines.h"

#include "relay_settings/model/file_version.h"

#include <algorithm>
#include <ranges>

namespace zek::sarvex {
namespace {

constexpr int segmentSteps = 50;
/// In ohms.
constexpr double shortestSegment = 1e-11;
constexpr double farthestLoad = 150;
constexpr std::size_t loadPointCount = 4;

bool canSample(Phasor from, Phasor to)
{
    const double length = std::abs(to - from);
    return std::isfinite(length) && length >= shortestSegment;
}

void appendSegment(PointList& points, Phasor from, Phasor to)
{
    for (int step = 0; step <= segmentSteps; ++step) {
        const double share = double(step) / segmentSteps;
        points.r.push_back(std::lerp(from.real(), to.real(), share));
        points.x.push_back(std::lerp(from.imag(), to.imag(), share));
    }
}

} // namespace

PointList SampleSegment(Phasor from, Phasor to)
{
    PointList points;
    if (canSample(from, to))
        appendSegment(points, from, to);
    return points;
}

PointList quadOutline(const kdrv::SQuad& quad)
{
    // The first side is the reactance reach, which runs across: without an R extent the zone is not drawn.
    const double firstWidth = std::abs(quad.r[1] - quad.r[0]);
    if (!(std::isfinite(firstWidth) && firstWidth >= shortestSegment))
        return {};

    PointList points;
    for (std::size_t corner = 1; corner < quad.r.size(); ++corner)
        appendSegment(points, {quad.r[corner - 1], quad.x[corner - 1]}, {quad.r[corner], quad.x[corner]});
    return points;
}

PointList directionalOutline(const RelayCharacteristics& relay)
{
    const PointList& ends = relay.zones.directional;
    if (ends.r.size() < 2 || ends.x.size() < 2)
        return {};
    return SampleSegment({ends.r[0], ends.x[0]}, {ends.r[1], ends.x[1]});
}

PointList lineOutline(const RelayCharacteristics& relay)
{
    const auto divisor = relay.version < kdrv::FirstSecondaryOhmsVersion ? relay.primaryScale() : 1.0;
    return divisor ? SampleSegment(0, phasor(relay.line.z1Magnitude / *divisor, relay.line.z1Angle)) : PointList{};
}

PointList loadOutline(const RelayCharacteristics& relay)
{
    if (!relay.load)
        return {};
    const auto repeated = [](double ohms) {
        return std::vector(loadPointCount, std::clamp(ohms, -farthestLoad, farthestLoad));
    };
    return {repeated(relay.load->real()), repeated(relay.load->imag())};
}

PointList blinderOutline(const RelayCharacteristics& relay, int blinder)
{
    const auto distance = [](double resistance) { return std::abs(resistance); };
    const Phasor reach = phasor(distance(std::ranges::max(relay.blinders, {}, distance)), relay.line.z1Angle);
    const double crossing = relay.blinders.at(blinder);
    // From the lowest R and X of its points to the highest, so a line angle above 90 degrees turns the blinder over
    // to a rising slope.
    const std::array<Phasor, 3> points{crossing, crossing - reach, crossing + reach};
    const auto [lowR, highR] = std::ranges::minmax(points | std::views::transform([](Phasor p) { return p.real(); }));
    const auto [lowX, highX] = std::ranges::minmax(points | std::views::transform([](Phasor p) { return p.imag(); }));
    return SampleSegment({lowR, lowX}, {highR, highX});
}

} // namespace zek::sarvex
