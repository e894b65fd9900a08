// The fundamental of a waveform over a window of one cycle that moves on a sample at a time.
#pragma once

#include "toolkit/graph/data/sample_array.h"

#include "viewer/impedance/calculators/phasors.h"
#include <vector>

namespace zek::calcbay {
class IMathHarmonics;
}

namespace zek::sarvex {

/// The math server analyses the first window; each later one adds its newest sample and takes out the one a cycle
/// before. Phasors are RMS values, and that of a steady wave stands still.
class SlidingPhasor {
public:
    /// The server is borrowed.
    SlidingPhasor(SampleArray samples, int samplesPerCycle, calcbay::IMathHarmonics& server);

    /// Of the first window, then of the one after, and so on; the window must lie within the samples. NaN while it
    /// holds a missing sample.
    Phasor next();

private:
    Phasor analyseWindow() const;
    void UpdatePhasor();

    /// Converted once: every sample is read twice as the window passes.
    std::vector<double> m_samples;
    int m_cycle;
    calcbay::IMathHarmonics& m_server;
    /// What a sample of 1 adds to the phasor, for each place in the cycle.
    std::vector<Phasor> m_weights;
    /// The window's first sample.
    int m_first = -1;
    Phasor m_phasor;
};

} // namespace zek::sarvex
