#include "math_server/cycle_windows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zek::calcbay {
namespace {

using Complex = std::complex<double>;
/// A real and an imaginary part in one register, so that one instruction works on both.
using Parts [[gnu::vector_size(2 * sizeof(double))]] = double;

class Tally {
public:
    /// False for a value that is left out.
    bool add(double value)
    {
        if (!std::isfinite(value))
            return false;
        m_sum += value;
        m_minimum = std::min(m_minimum, value);
        m_maximum = std::max(m_maximum, value);
        ++m_count;
        return true;
    }

    WindowSummary summary(double scale, double degrees = 0) const
    {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        if (m_count == 0)
            return {none, none, none, none};
        return {m_sum / double(m_count) * scale, m_minimum * scale, m_maximum * scale, degrees};
    }

private:
    double m_sum = 0;
    double m_minimum = std::numeric_limits<double>::infinity();
    double m_maximum = -std::numeric_limits<double>::infinity();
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

WindowSummary CycleWindows::harmonic(int order) const
{
    Tally tally;
    if (order == 0) {
        slide<double>([](double sample, std::size_t) { return sample; }, [&](double sum) { tally.add(sum); });
        return tally.summary(1 / double(m_cycle));
    }

    std::vector<Parts> weights(m_cycle);
    for (std::size_t i = 0; i < m_cycle; ++i) {
        const Complex weight = m_turn[i * order % m_cycle];
        weights[i] = Parts{weight.real(), weight.imag()};
    }

    Parts total{};
    slide<Parts>([&](double sample, std::size_t place) { return sample * weights[place]; },
                 [&](Parts sum) {
                     const Parts squares = sum * sum;
                     if (tally.add(std::sqrt(squares[0] + squares[1])))
                         total += sum;
                 });
    return tally.summary(std::numbers::sqrt2 / double(m_cycle),
                         std::atan2(total[1], total[0]) * 180 / std::numbers::pi);
}

} // namespace zek::calcbay
