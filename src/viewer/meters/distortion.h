// The harmonic content of a trace, as both harmonic meters calculate and print it.
#pragma once

#include "math_server/math_interfaces.h"
#include "viewer/meters/measured_trace.h"

namespace zek::sarvex {

inline constexpr const char* harmonicsZeroFrequencyText =
    R"(The fundamental frequency is"0" !!, invalid frequency information)";

inline constexpr short harmonicCount = 25;

/// Secondary RMS values; the angles are those at the window's first sample.
struct Spectrum {
    calcbay::HarmonicValues magnitudes{};
    calcbay::HarmonicValues degrees{};
    /// The sample rate gives none above it.
    int highestOrder = 0;
};

/// Corrects for the device's anti-aliasing filter. Nothing when the window does not hold a cycle of numbers.
std::optional<Spectrum> measureSpectrum(calcbay::IMathHarmonics& math, const MeasuredTrace& trace, SampleWindow window,
                                        short count = harmonicCount);

/// In percent of the fundamental; all zero for a channel without a signal.
struct Distortion {
    calcbay::HarmonicValues orders{};
    double total = 0.0;
};

/// Nothing when `measureSpectrum` gives nothing.
std::optional<Distortion> measureDistortion(calcbay::IMathHarmonics& math, const MeasuredTrace& trace,
                                            SampleWindow window);

/// With the readouts' precision: "3.200 %".
QString percentText(double percent);
/// The same, but ">>1000%" for a value that would not fit.
QString totalDistortionText(double percent);

} // namespace zek::sarvex
