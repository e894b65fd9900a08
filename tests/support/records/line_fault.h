// A model of a phase A to ground fault on a 230 kV line, as the instrument transformers at one end see it.
#pragma once

#include <array>
#include <complex>

namespace zek::test {

/// Load flows until time 0. Then the fault current sets in with a decaying offset and the bus voltage sags, until
/// each pole of the breaker interrupts at its first current zero after `contactsPart`. A neighbouring line feeds a
/// part of the fault and stays in service.
///
/// All quantities are secondary; phases count from 0 for A. The line has Z1 = 14.4 ohms at 80 degrees and
/// Z0 = 36 ohms at 70 degrees.
class LineFault {
public:
    static constexpr double VoltageRatio = 2000;
    static constexpr double CurrentRatio = 400;
    static constexpr double LineKilometres = 150;

    /// Seconds after the fault began.
    static constexpr double PickupTime = 0.008;
    static constexpr double TripTime = 0.021;
    static constexpr double ContactsPart = 0.068;

    /// `distance` is the fault's place as a fraction of the line.
    explicit LineFault(double frequency = 60, double distance = 0.4);

    double busVoltage(int phase, double time) const;
    double lineCurrent(int phase, double time) const;
    double neighbourCurrent(int phase, double time) const;

    double distance() const { return m_distance; }
    /// When the faulted phase is interrupted.
    double clearingTime() const { return m_interruption[0]; }

private:
    using Phasor = std::complex<double>;

    double wave(Phasor rms, double time, int harmonic = 1) const;
    double distorted(Phasor rms, double time, double share) const;
    double faultCurrent(double time) const;
    double uninterruptedCurrent(int phase, double time) const;

    double m_angularFrequency;
    double m_distance;
    std::array<Phasor, 3> m_voltage;
    std::array<Phasor, 3> m_sag; ///< What the fault takes off the bus voltage.
    std::array<Phasor, 3> m_load;
    Phasor m_faultCurrent;
    std::array<double, 3> m_interruption{};
};

} // namespace zek::test
