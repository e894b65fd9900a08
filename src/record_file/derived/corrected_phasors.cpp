#include "record_file/derived/corrected_phasors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zek::orsel {
namespace {

using Block = CorrectedPhasors::Block;
using Estimate = CorrectedPhasors::Estimate;

constexpr int mostSamplesPerCycle = 384;
constexpr std::size_t halfCycle = CorrectedPhasors::blocksPerCycle / 2;

/// A trapezoid whose weights add up to one cycle.
constexpr std::array windowWeights{0.25, 0.5, 0.75, 1.0, 1.0, 1.0, 1.0, 1.0, 0.75, 0.5, 0.25};
/// -sin(n * 45 degrees)
constexpr std::array rotation{0.0, -0.7071066781, -1.0, -0.7071066781, 0.0, 0.7071066781, 1.0, 0.7071066781};

/// A window's weighted sums, in RMS counts.
struct Window {
    double a = 0;
    double b = 0;
};

std::vector<Block> sumBlocks(const sRcdAnlgChanInfo& header, const ChannelSamples& samples, std::size_t cycle)
{
    const std::size_t length = cycle / CorrectedPhasors::blocksPerCycle;
    const Values sines =
        tabulate(cycle, [&](std::size_t n) { return std::sin((n + 0.5) * 360 / cycle * recorderRadiansPerDegree); });

    return tabulate(samples.values.size() / length, [&](std::size_t index) {
        const std::size_t first = index * length;
        const double* cosine = &sines[(first + cycle / 4) % cycle];
        const double* sine = &sines[first % cycle];
        Block block;
        for (std::size_t i = 0; i < length; ++i) {
            block.lastCount = header.scale == 0 ? 0 : (samples.values[first + i] - header.offset) / header.scale;
            block.cosineSum += block.lastCount * cosine[i];
            block.sineSum += block.lastCount * sine[i];
            block.time += samples.times[first + i];
        }
        block.time /= double(length);
        return block;
    });
}

std::vector<Window> sumWindows(const std::vector<Block>& blocks, int cycle)
{
    const double toRms = 1.4142133562 / cycle;
    return tabulate(blocks.size() - std::min(blocks.size(), windowWeights.size()), [&](std::size_t first) {
        Window window;
        for (std::size_t i = 0; i < windowWeights.size(); ++i) {
            window.a += windowWeights[i] * blocks[first + i].cosineSum;
            window.b += windowWeights[i] * blocks[first + i].sineSum;
        }
        return Window{toRms * window.a, toRms * window.b};
    });
}

/// From the tangent of the angle by which the phasor has turned in half a cycle.
double deviationOf(double turnTangent, double cos2, double sin2)
{
    constexpr double limit = 0.1839;
    const double u = turnTangent * 0.318309886;
    const double p1 = ((4.667293384 - 178.3826676 * u * u) * u - 0.036551722) * sin2;
    const double p2 = ((0.887068983 - 20.33990895 * u * u) * u + 0.367588713) * cos2;
    const double p3 = (13.89619054 * u + 0.575771459) * u - 3.276844129;
    return std::clamp(u * (1 + (p1 + p2 + p3) * u * u), -limit, limit);
}

double smoothed(double deviation, const std::vector<Estimate>& earlier)
{
    const auto before = [&](std::size_t steps) { return earlier[earlier.size() - steps].deviation; };
    if (earlier.size() < halfCycle)
        return deviation;
    if (earlier.size() < 2 * halfCycle)
        return (deviation + before(halfCycle)) / 2;
    return 0.25 * (deviation + before(2 * halfCycle)) + 0.5 * before(halfCycle);
}

std::vector<Estimate> estimate(const std::vector<Window>& windows, double scale)
{
    // Below about three counts there is too little signal to tell its frequency.
    constexpr double weakestProduct = 9;

    std::vector<Estimate> estimates;
    estimates.reserve(windows.size());
    for (std::size_t k = halfCycle; k < windows.size(); ++k) {
        const auto [a, b] = windows[k];
        const Window& earlier = windows[k - halfCycle];
        Estimate result;
        if (const double radius = std::sqrt(a * a + b * b); radius >= 1) {
            const double t1 = rotation[k % rotation.size()];
            const double t2 = rotation[(k + 2) % rotation.size()];
            result.cosPosition = (b * t2 + a * t1) / radius;
            result.sinPosition = (a * t2 - b * t1) / radius;
        }
        const double cos2 = result.cosPosition * result.cosPosition - result.sinPosition * result.sinPosition;
        const double sin2 = 2 * result.cosPosition * result.sinPosition;

        if (const double product = earlier.b * b + earlier.a * a; std::abs(product) > weakestProduct) {
            result.deviation = deviationOf((earlier.a * b - earlier.b * a) / product, cos2, sin2);
            result.smoothedDeviation = smoothed(result.deviation, estimates);
        }
        const double f = result.smoothedDeviation;
        result.correction =
            f * f * (3.48803253 * f * f - 0.335762188 * f + 2.020168446 - 0.142972743 * cos2 + 0.019811763 * sin2);
        result.phasor = Phasor(a, -b) * ((1 + result.correction) * scale);
        estimates.push_back(result);
    }
    return estimates;
}

} // namespace

std::optional<CorrectedPhasors> CorrectedPhasors::of(const sRcdAnlgChanInfo& header, const ChannelSamples& samples,
                                                     int systemFrequency)
{
    const int cycle = header.sampleRate / systemFrequency;
    if (cycle < blocksPerCycle || cycle > mostSamplesPerCycle || cycle % blocksPerCycle != 0)
        return std::nullopt;
    CorrectedPhasors result{cycle / blocksPerCycle, sumBlocks(header, samples, cycle)};
    result.estimates = estimate(sumWindows(result.blocks, cycle), header.scale);
    return result;
}

} // namespace zek::orsel
