#include "viewer/impedance/calculators/sliding_phasor.h"

#include "math_server/math_interfaces.h"

#include <numbers>

namespace zek::sarvex {
namespace {

constexpr double fullTurn = 360;
constexpr short fundamental = 1;

} // namespace

SlidingPhasor::SlidingPhasor(SampleArray samples, int samplesPerCycle, calcbay::IMathHarmonics& server)
    : m_samples(samples.toVector()), m_cycle(samplesPerCycle), m_server(server)
{
    for (int place = 0; place < std::min<int>(m_cycle, std::ssize(m_samples)); ++place)
        m_weights.push_back(phasor(std::numbers::sqrt2 / m_cycle, -fullTurn * place / m_cycle));
}

Phasor SlidingPhasor::next()
{
    ++m_first;
    // A missing sample cannot be taken out of the sum again, so the window behind it starts afresh.
    if (m_first == 0 || (!std::isfinite(m_samples[m_first - 1]) && std::isfinite(m_samples[m_first])))
        m_phasor = analyseWindow();
    else
        UpdatePhasor();
    return m_phasor;
}

Phasor SlidingPhasor::analyseWindow() const
{
    calcbay::HarmonicValues magnitudes{};
    calcbay::HarmonicValues degrees{};
    m_server.getHarmonics(m_samples, m_first, m_first + m_cycle, m_cycle, fundamental, magnitudes);
    m_server.getPhase(degrees);
    // The server's angle refers to the window's first sample, ours to the record's.
    return phasor(magnitudes[fundamental], degrees[fundamental] - fullTurn * (m_first % m_cycle) / m_cycle);
}

void SlidingPhasor::UpdatePhasor()
{
    const std::span<const double> samples = m_samples;
    const int oldest = m_first - 1;
    m_phasor += (samples[oldest + m_cycle] - samples[oldest]) * m_weights[oldest % m_cycle];
}

} // namespace zek::sarvex
