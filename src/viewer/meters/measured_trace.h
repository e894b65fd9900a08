// A trace as the meters see it: the recorded channel behind it, and the samples that lie between two markers.
#pragma once

#include "record_file/format/channel_type.h"
#include "record_info/channel_ref.h"
#include "toolkit/graph/data/sample_array.h"
#include "viewer/meters/marker_window.h"

#include <memory>
#include <optional>
#include <span>

namespace zek {
class YCurve;
}

namespace zek::brevet {
class CBrevet;
}

namespace zek::sarvex {

/// The samples of a trace as a readout of one window takes them: all of them in their places, of which only the
/// window's are converted. The others are never read, so a readout costs the same on a record of any length.
class WindowValues {
public:
    WindowValues() = default;
    WindowValues(const SampleArray& samples, int count, SampleWindow window);

    operator std::span<const double>() const { return {m_values.get(), m_count}; }

private:
    std::unique_ptr<double[]> m_values;
    std::size_t m_count = 0;
};

/// Valid only during the readout for which it was made.
class MeasuredTrace {
public:
    /// Nothing for a curve that shows no channel of a record.
    static std::optional<MeasuredTrace> of(const YCurve* curve);

    /// Whether the samples are instantaneous values, from which phasors and harmonics can be calculated.
    bool isWaveform() const;
    /// Secondary values, without the trace's scale, for a readout of that window.
    WindowValues samples(SampleWindow window) const;
    int sampleCount() const;
    /// In hertz, with its fraction; 0 when not known.
    double systemFrequency() const;
    /// At the rate of the sample at `sample`, the whole number nearest to a cycle; 0 when the frequency or the rate is
    /// not known.
    int samplesPerCycle(int sample) const;
    /// The index of the first sample whose cycle holds another number of samples than the window's first, where that
    /// changes inside the window: no cycle-based figure is computed over such a window. Rates of one cycle length
    /// are one.
    std::optional<int> rateChangeIn(SampleWindow window) const;
    /// Whether both traces change to the same rates at the same samples, whatever their lengths.
    bool sharesRatesWith(const MeasuredTrace& other) const;

    /// In seconds on the time axis as drawn: when the sample was taken, which is its time plus the channel's skew.
    double takenAt(int sample) const;
    /// How much later than its time each sample was taken, in seconds.
    double skew() const;

    /// The first and the last sample that lie between the markers, on the time axis as drawn. Nothing when a marker
    /// lies outside the trace as it is drawn, or no two samples lie between them.
    std::optional<SampleWindow> windowBetween(double markerX, double markerO) const;
    /// The same, but a marker outside the samples is taken to lie on the nearest one.
    std::optional<SampleWindow> clampedWindowBetween(double markerX, double markerO) const;
    /// Makes a shorter window one cycle long at its first sample's rate; it may then reach past the samples.
    SampleWindow widenToCycle(SampleWindow window) const;
    /// Whether the window lies inside the samples, at one sampling rate, and holds at least one cycle of samples.
    bool holdsCycle(SampleWindow window) const;
    brevet::ChannelRef channelRef() const { return {type, number}; }

    const YCurve& curve;
    const brevet::CBrevet& record;
    const int number;
    const orsel::ChannelType type;
};

/// Tells the user that a record has no system frequency, but not at every step of a marker.
class ZeroFrequencyNotice {
public:
    explicit constexpr ZeroFrequencyNotice(const char* text) : m_text(text) {}

    /// The message box runs the event loop, in which the caller may be deleted: make this its last act.
    void showOnce();
    /// Shows it for a frequency of 0; any other makes it due again for the next such record.
    void check(double systemFrequency);

private:
    const char* m_text;
    bool m_shown = false;
};

} // namespace zek::sarvex
