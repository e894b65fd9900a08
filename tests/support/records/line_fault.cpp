#include "support/records/line_fault.h"

#include <cmath>
#include <numbers>

namespace zek::test {
namespace {

using std::numbers::pi;

constexpr double PhaseVoltage = 66.4;
constexpr double LoadCurrent = 1.2;
constexpr double LoadAngle = -18;
/// The angle of phase A's voltage when the fault begins: well off the peak, so that the current has an offset.
constexpr double InceptionAngle = -55;
/// Time constants, in seconds.
constexpr double OffsetDecay = 0.028;
constexpr double RingingDecay = 0.003;
constexpr double RingingFrequency = 780;
constexpr double NeighbourShare = 0.3;

std::complex<double> polarDegrees(double magnitude, double degrees)
{
    return std::polar(magnitude, degrees * pi / 180);
}

/// The network's ringing after a step of that size in the voltage.
double ringing(double step, double age)
{
    return age < 0 ? 0 : step * std::exp(-age / RingingDecay) * std::cos(2 * pi * RingingFrequency * age);
}

} // namespace

LineFault::LineFault(double frequency, double distance) : m_angularFrequency(2 * pi * frequency), m_distance(distance)
{
    const Phasor line1 = polarDegrees(14.4, 80);
    const Phasor line0 = polarDegrees(36, 70);
    const Phasor source1 = polarDegrees(3.2, 86);
    const Phasor source0 = polarDegrees(4.8, 82);
    const double arcResistance = 0.15;

    for (std::size_t phase = 0; phase < 3; ++phase) {
        m_voltage[phase] = polarDegrees(PhaseVoltage, InceptionAngle - 120.0 * phase);
        m_load[phase] = polarDegrees(LoadCurrent, InceptionAngle + LoadAngle - 120.0 * phase);
    }

    // The three sequence networks lie in series.
    const Phasor faultPointVoltage = m_voltage[0] - distance * line1 * m_load[0];
    const Phasor loop = 2.0 * (source1 + distance * line1) + source0 + distance * line0 + 3 * arcResistance;
    const Phasor sequenceCurrent = faultPointVoltage / loop;
    m_faultCurrent = 3.0 * sequenceCurrent;
    m_sag = {sequenceCurrent * (2.0 * source1 + source0), sequenceCurrent * (source0 - source1),
             sequenceCurrent * (source0 - source1)};

    constexpr double Step = 1e-6;
    for (int phase = 0; phase < 3; ++phase) {
        const bool wasPositive = uninterruptedCurrent(phase, ContactsPart) > 0;
        double time = ContactsPart;
        while ((uninterruptedCurrent(phase, time) > 0) == wasPositive)
            time += Step;
        m_interruption[phase] = time;
    }
}

double LineFault::wave(Phasor rms, double time, int harmonic) const
{
    return std::numbers::sqrt2 * std::abs(rms) * std::cos(harmonic * (m_angularFrequency * time + std::arg(rms)));
}

/// With a fifth harmonic of that share, and a smaller third and seventh.
double LineFault::distorted(Phasor rms, double time, double share) const
{
    return wave(rms, time) + share * (0.4 * wave(rms, time, 3) - wave(rms, time, 5) + 0.5 * wave(rms, time, 7));
}

double LineFault::faultCurrent(double time) const
{
    return time < 0 ? 0 : wave(m_faultCurrent, time) - wave(m_faultCurrent, 0) * std::exp(-time / OffsetDecay);
}

double LineFault::uninterruptedCurrent(int phase, double time) const
{
    return distorted(m_load[phase], time, 0.03) + (phase == 0 ? faultCurrent(time) : 0);
}

double LineFault::busVoltage(int phase, double time) const
{
    const Phasor sag = m_sag[phase];
    const bool isFaulted = time >= 0 && time < clearingTime();
    return distorted(m_voltage[phase], time, 0.012) - (isFaulted ? wave(sag, time) : 0) + ringing(wave(sag, 0), time) -
           ringing(0.6 * wave(sag, clearingTime()), time - clearingTime());
}

double LineFault::lineCurrent(int phase, double time) const
{
    return time < m_interruption[phase] ? uninterruptedCurrent(phase, time) : 0;
}

double LineFault::neighbourCurrent(int phase, double time) const
{
    // Once the faulted line is open, its neighbour takes over a part of its load.
    const double sinceOpen = std::max(0.0, time - m_interruption[phase]);
    const double loading = 0.8 + 0.5 * (1 - std::exp(-sinceOpen / OffsetDecay));
    const bool feedsFault = phase == 0 && time < clearingTime();
    return distorted(loading * m_load[phase], time, 0.03) - (feedsFault ? NeighbourShare * faultCurrent(time) : 0);
}

} // namespace zek::test
