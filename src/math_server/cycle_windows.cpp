#include "math_server/cycle_windows.h"

#include <algorithm>
#include <cmath>
#include <experimental/simd>
#include <limits>
#include <numbers>

namespace zek::calcbay {
namespace {

namespace simd = std::experimental;

/// Two numbers in one register, so that each instruction serves two harmonic orders.
using Lanes = simd::simd<double, simd::simd_abi::deduce_t<double, 2>>;

struct Phasors {
    Lanes real = 0;
    Lanes imaginary = 0;

    Phasors operator+(const Phasors& other) const { return {real + other.real, imaginary + other.imaginary}; }
    Phasors& operator+=(const Phasors& other) { return *this = *this + other; }
};

class Tally {
public:
    /// False for a window that is left out.
    bool add(Lanes value)
    {
        if (!std::isfinite(value[0]))
            return false;
        m_sum += value;
        m_minimum = simd::min(m_minimum, value);
        m_maximum = simd::max(m_maximum, value);
        ++m_count;
        return true;
    }

    WindowSummary summary(double scale, std::size_t lane = 0, double degrees = 0) const
    {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        if (m_count == 0)
            return {none, none, none, none};
        return {m_sum[lane] / double(m_count) * scale, m_minimum[lane] * scale, m_maximum[lane] * scale, degrees};
    }

private:
    Lanes m_sum = 0;
    Lanes m_minimum = std::numeric_limits<double>::max();
    Lanes m_maximum = std::numeric_limits<double>::lowest();
    std::size_t m_count = 0;
};

} // namespace

std::optional<CycleWindows> CycleWindows::over(Samples samples, int first, int last, int samplesPerCycle)
{
    if (first < 0 || last < 0 || samplesPerCycle < 1 || last - first < samplesPerCycle)
        return std::nullopt;
    const int windowCount = std::max(1, last - first - samplesPerCycle);
    const std::size_t covered = windowCount - 1 + samplesPerCycle;
    if (first + covered > samples.size())
        return std::nullopt;
    return CycleWindows(samples.subspan(first, covered), samplesPerCycle);
}

CycleWindows::CycleWindows(Samples covered, std::size_t cycle) : m_samples(covered), m_cycle(cycle), m_turn(cycle)
{
    for (std::size_t i = 0; i < cycle; ++i)
        m_turn[i] = std::polar(1.0, -2 * std::numbers::pi * double(i) / double(cycle));
}

/// Visits each window's sum of term(sample, place in its cycle). A window is the tail of one whole cycle plus the head
/// of the next, so nothing is ever subtracted: neither a NaN nor the rounding error of a large transient can outlive
/// the windows that hold it.
template <typename Sum, typename Term, typename Visit>
void CycleWindows::slide(Term term, Visit visit) const
{
    const std::size_t windowCount = m_samples.size() - m_cycle + 1;
    std::vector<Sum> tails(m_cycle);
    for (std::size_t start = 0; start < windowCount; start += m_cycle) {
        const double* cycle = m_samples.data() + start;
        Sum tail{};
        for (std::size_t i = m_cycle; i-- > 0;) {
            tail += term(cycle[i], i);
            tails[i] = tail;
        }

        visit(tail);
        Sum head{};
        const std::size_t windowsHere = std::min(m_cycle, windowCount - start);
        for (std::size_t i = 1; i < windowsHere; ++i) {
            head += term(cycle[m_cycle + i - 1], i - 1);
            visit(tails[i] + head);
        }
    }
}

WindowSummary CycleWindows::trueRms() const
{
    Tally tally;
    slide<double>([](double sample, std::size_t) { return sample * sample; },
                  [&](double sum) { tally.add(std::sqrt(sum)); });
    return tally.summary(1 / std::sqrt(double(m_cycle)));
}

WindowSummary CycleWindows::average() const
{
    Tally tally;
    slide<double>([](double sample, std::size_t) { return sample; }, [&](double sum) { tally.add(sum); });
    return tally.summary(1 / double(m_cycle));
}

[[gnu::flatten]] std::array<WindowSummary, 2> CycleWindows::harmonicPair(int order) const
{
    std::vector<Phasors> weights(m_cycle);
    for (std::size_t place = 0; place < m_cycle; ++place) {
        const auto turn = [&](std::size_t lane) { return m_turn[place * (order + lane) % m_cycle]; };
        weights[place] = {Lanes([&](auto lane) { return turn(lane).real(); }),
                          Lanes([&](auto lane) { return turn(lane).imag(); })};
    }

    Tally tally;
    Phasors total;
    slide<Phasors>(
        [weight = weights.data()](double sample, std::size_t place) {
            return Phasors{sample * weight[place].real, sample * weight[place].imaginary};
        },
        [&](const Phasors& sum) {
            if (tally.add(simd::sqrt(sum.real * sum.real + sum.imaginary * sum.imaginary)))
                total += sum;
        });

    const auto summary = [&](std::size_t lane) {
        const double radians = std::atan2(double(total.imaginary[lane]), double(total.real[lane]));
        return tally.summary(std::numbers::sqrt2 / double(m_cycle), lane, radians * 180 / std::numbers::pi);
    };
    return {summary(0), summary(1)};
}

std::vector<WindowSummary> CycleWindows::harmonics(int highestOrder) const
{
    std::vector<WindowSummary> orders{average()};
    while (std::ssize(orders) <= highestOrder)
        std::ranges::copy(harmonicPair(int(orders.size())), std::back_inserter(orders));
    orders.resize(highestOrder + 1);
    return orders;
}

} // namespace zek::calcbay
