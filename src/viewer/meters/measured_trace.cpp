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

double MeasuredTrace::skew() const
{
    constexpr double secondsPerMicrosecond = 1e-6;
    return record.GetSkewFactor(channelRef()) * secondsPerMicrosecond;
}

double MeasuredTrace::takenAt(int sample) const
{
    return curve.getSourceRecord()->getXData().at(sample) + curve.getXOffset() + skew();
}

std::optional<SampleWindow> MeasuredTrace::windowBetween(double markerX, double markerO) const
{
    const Interval extents = curve.getXExtents();
    if (!extents.contains(markerX) || !extents.contains(markerO)) {
        return std::nullopt;
    }
    return clampedWindowBetween(markerX, markerO);
}

std::optional<SampleWindow> MeasuredTrace::clampedWindowBetween(double markerX, double markerO) const
{
    const SampleArray times = curve.getSourceRecord()->getXData();
    const int count = std::min(sampleCount(), times.size());
    if (count == 0)
        return std::nullopt;
    const Interval samples{times.at(0), times.at(count - 1)};
    const auto onSamples = [&](double marker) {
        return std::isfinite(marker) ? std::clamp(marker - curve.getXOffset(), samples.low, samples.high) : marker;
    };
    const auto window = samplesBetween(times, count, onSamples(markerX), onSamples(markerO));
    if (!window || window->steps() == 0) {
        return std::nullopt;
    }
    return window;
}

SampleWindow MeasuredTrace::widenToCycle(SampleWindow window) const
{
    return {window.first, window.first + std::max(window.steps(), samplesPerCycle(window.first) - 1)};
}

bool MeasuredTrace::holdsCycle(SampleWindow window) const
{
    const int cycle = samplesPerCycle(window.first);
    return cycle >= 1 && window.sampleCount() >= cycle && window.last < sampleCount() && !rateChangeIn(window);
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
