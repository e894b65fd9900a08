// The arithmetic of a distance relay: phasors, the residual compensation of a line, and the impedance of a loop.
#pragma once

#include <complex>

namespace zek::sarvex {

using Phasor = std::complex<double>;

/// Pi as the impedance view takes it.
inline constexpr double shortPi = 3.1415926535;

inline Phasor phasor(double magnitude, double degrees)
{
    const double radians = degrees * (shortPi / 180);
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

/// Magnitudes are ohms and angles degrees. The defaults agree with one another.
struct LineParameters {
    double k0Magnitude = 0.51;
    double k0Angle = -16.5;
    /// K0 is taken as given above, not from Z0 and Z1.
    bool k0Override = false;
    double z0Magnitude = 36;
    double z0Angle = 70;
    double z1Magnitude = 14.4;
    double z1Angle = 80;

    /// The share of the residual current that is added to the current of a ground loop.
    Phasor k0() const
    {
        if (k0Override)
            return phasor(k0Magnitude, k0Angle);
        const Phasor z1 = phasor(z1Magnitude, z1Angle);
        return (phasor(z0Magnitude, z0Angle) - z1) / (3.0 * z1);
    }
};

} // namespace zek::sarvex
