#include "viewer/meters/measured_trace.h"

#include "platform/core/prompts.h"
#include "record_info/brevet.h"
#include "toolkit/graph/curves/y_curve.h"
#include "viewer/shell/traces/zek_record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zek::sarvex {

namespace {

/// In cycles: what rounding can take from the distance of two markers.
constexpr double cycleTolerance = 1e-6;

} // namespace

std::optional<MeasuredTrace> MeasuredTrace::of(const YCurve* curve)
{
    const auto* producer = curve ? dynamic_cast<const ZEKRecord*>(curve->getSourceRecord()) : nullptr;
    if (!producer || !producer->GetBrevet()) {
        return std::nullopt;
    }
    return MeasuredTrace{*curve, *producer->GetBrevet(), producer->GetChannelNumber(), producer->GetChannelType()};
}

bool MeasuredTrace::isWaveform() const
{
    return type == orsel::ChannelType::FaultAnalog || type == orsel::ChannelType::FaultSummation;
}

WindowValues::WindowValues(const SampleArray& samples, int count, SampleWindow window)
    : m_values(new double[std::size_t(std::max(count, 0))]), m_count(std::max(count, 0))
{
    const int first = std::clamp(window.first, 0, int(m_count));
    const int end = std::clamp(window.last + 1, first, int(m_count));
    samples.read(first, std::span(m_values.get() + first, end - first));
}

WindowValues MeasuredTrace::samples(SampleWindow window) const
{
    return {curve.getSourceRecord()->getYData(), sampleCount(), window};
}

int MeasuredTrace::sampleCount() const
{
    const YRecordProducer& producer = *curve.getSourceRecord();
    return std::min(std::max(producer.getSampleCount(), 0), producer.getYData().size());
}

double MeasuredTrace::systemFrequency() const
{
    return record.lineFrequency();
}

int MeasuredTrace::samplesPerCycle(int sample) const
{
    const double frequency = systemFrequency();
    if (frequency <= 0)
        return 0;
    const std::vector<brevet::RateSpan> spans = record.rateSpans(channelRef());
    const auto span = std::ranges::find_if(spans, [&](const brevet::RateSpan& each) { return sample < each.end; });
    const double rate = span != spans.end() ? span->rate : spans.empty() ? 0 : spans.back().rate;
    return brevet::samplesPerCycleAt(rate, frequency);
}

std::optional<int> MeasuredTrace::rateChangeIn(SampleWindow window) const
{
    const std::vector<brevet::RateSpan> spans =
        brevet::spansOfOneCycle(record.rateSpans(channelRef()), systemFrequency());
    for (std::size_t at = 1; at < spans.size(); ++at) {
        if (window.first < spans[at].first && window.last >= spans[at].first)
            return spans[at].first;
    }
    return std::nullopt;
}

bool MeasuredTrace::sharesRatesWith(const MeasuredTrace& other) const
{
    return brevet::haveSameRates(record.rateSpans(channelRef()), other.record.rateSpans(other.channelRef()));
}

std::optional<SampleWindow> MeasuredTrace::windowBetween(double markerX, double markerO) const
{
    const Interval extents = curve.getXExtents();
    if (!extents.contains(markerX) || !extents.contains(markerO)) {
        return std::nullopt;
    }
    const auto window = clampedWindowBetween(markerX, markerO);

    // Markers on samples can come out one step short of the cycle that lies between them.
    const bool cycleApart = std::abs(markerO - markerX) * systemFrequency() >= 1.0 - cycleTolerance;
    if (window && cycleApart && window->steps() == samplesPerCycle(window->first) - 1) {
        return widenToCycle(*window);
    }
    return window;
}

std::optional<SampleWindow> MeasuredTrace::clampedWindowBetween(double markerX, double markerO) const
{
    const int atX = curve.getSourceRecord()->findIndex(markerX - curve.getXOffset());
    const int atO = curve.getSourceRecord()->findIndex(markerO - curve.getXOffset());
    const SampleWindow window{std::min(atX, atO), std::max(atX, atO)};
    if (window.first < 0 || window.steps() == 0 || window.last >= sampleCount()) {
        return std::nullopt;
    }
    return window;
}

SampleWindow MeasuredTrace::widenToCycle(SampleWindow window) const
{
    return {window.first, window.first + std::max(window.steps(), samplesPerCycle(window.first))};
}

bool MeasuredTrace::holdsCycle(SampleWindow window) const
{
    const int cycle = samplesPerCycle(window.first);
    return cycle >= 1 && window.steps() >= cycle && window.last < sampleCount() && !rateChangeIn(window);
}

void ZeroFrequencyNotice::showOnce()
{
    if (!std::exchange(m_shown, true)) {
        prompts::warn(m_text);
    }
}

void ZeroFrequencyNotice::check(double systemFrequency)
{
    if (systemFrequency == 0) {
        showOnce();
    } else {
        m_shown = false;
    }
}

} // namespace zek::sarvex
