#include "viewer/harmonics/trace_spectra.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "record_info/settings/settings_service.h"
#include "toolkit/graph/transforms/nfft.h"
#include "viewer/shell/traces/channel.h"
#include "viewer/shell/traces/zek_record.h"

namespace zek::sarvex {
namespace {

using calcbay::IMathHarmonics;

constexpr double fullTurn = 360;
constexpr double secondsPerMicrosecond = 1e-6;
constexpr int noReference = -1;
constexpr int resultTraceCount = 2;

/// Moves the origin of time later by that many degrees of the fundamental.
void turn(Spectrum& spectrum, double degrees)
{
    for (int order = 1; order <= spectrum.highestOrder; ++order)
        spectrum.degrees[order] = std::remainder(spectrum.degrees[order] + order * degrees, fullTurn);
}

/// With the angles at the start of the window, which lies between other samples in a trace of another record.
std::optional<Spectrum> spectrumOf(IMathHarmonics& math, const YCurve* curve, Interval window, short count)
{
    const auto* channel = dynamic_cast<const CChannel*>(curve);
    const auto trace = MeasuredTrace::of(channel);
    const auto samples = trace ? trace->clampedWindowBetween(window.low, window.high) : std::nullopt;
    auto spectrum = samples ? measureSpectrum(math, *trace, trace->widenToCycle(*samples), count) : std::nullopt;
    if (!spectrum)
        return std::nullopt;

    // The angles are those at the first sample's instant, which its skew puts later than its time.
    turn(*spectrum, (window.low - trace->takenAt(samples->first)) * trace->systemFrequency() * fullTurn);
    for (double& magnitude : spectrum->magnitudes)
        magnitude *= channel->getScale();
    // The mean comes with its sign.
    spectrum->degrees[0] = spectrum->magnitudes[0] < 0 ? fullTurn / 2 : 0;
    spectrum->magnitudes[0] = std::abs(spectrum->magnitudes[0]);
    return spectrum;
}

std::optional<Spectrum> referenceOf(IMathHarmonics& math, const YCurve* curve, Interval window)
{
    const auto* trace = dynamic_cast<const CChannel*>(curve);
    CBrevet* record = trace ? trace->GetBrevet() : nullptr;
    if (!record || trace->referenceNumber == noReference ||
        !record->GetChannelData({trace->referenceType, trace->referenceNumber}))
        return std::nullopt;

    ZEKRecord producer(record, trace->referenceNumber, trace->referenceType);
    producer.selectTrace(trace->referenceNumber);
    CChannel reference;
    reference.setProducer(&producer);
    takeAngleSettings(reference);
    const double offset = trace->getXOffset();
    return spectrumOf(math, &reference, {window.low - offset, window.high - offset}, 1);
}

} // namespace

void takeAngleSettings(CChannel& trace)
{
    const CBrevet* record = trace.GetBrevet();
    if (!record)
        return;

    const CBrevet::ReferenceChannel reference = record->GetRefChNoChType();
    trace.referenceNumber = record->hasReferenceChannel() ? reference.number : noReference;
    trace.referenceType = reference.type;
    // Any record may declare a channel's skew; only a recorder's settings give an angle offset. The spectra take the
    // skew from the samples' instants; this is the figure in degrees that the trace shows.
    const double lateness = record->GetSkewFactor({trace.channelType, trace.channelNumber}) * secondsPerMicrosecond;
    trace.skew = lateness * record->lineFrequency() * fullTurn;
    if (const auto* settings = record->isRecorder() ? record->settingsService() : nullptr)
        trace.angleOffset = settings->voranService().GetAngleOffset(trace.channelNumber, trace.channelType);
}

QString rateChangeRemark(const YVector<YCurve>& curves, Interval window)
{
    for (const YCurve* curve : curves) {
        const auto trace = MeasuredTrace::of(curve);
        const auto samples = trace ? trace->clampedWindowBetween(window.low, window.high) : std::nullopt;
        if (const auto change = samples ? trace->rateChangeIn(trace->widenToCycle(*samples)) : std::nullopt) {
            return format("The sampling rate changes at sample %d, inside the window: no cycle is computed across "
                          "it",
                          *change + 1);
        }
    }
    return {};
}

std::vector<std::optional<Spectrum>> measureSpectra(IMathHarmonics& math, const YVector<YCurve>& curves,
                                                    Interval window, short count)
{
    std::optional<Spectrum> reference = referenceOf(math, curves[0], window);
    std::vector<std::optional<Spectrum>> spectra;
    for (const YCurve* curve : curves) {
        std::optional<Spectrum>& spectrum = spectra.emplace_back(spectrumOf(math, curve, window, count));
        if (!reference)
            reference = spectrum;
        if (spectrum)
            turn(*spectrum, -reference->degrees[1]);
    }
    return spectra;
}

std::unique_ptr<YRecord> makeResult()
{
    auto result = std::make_unique<YRecord>();
    result->create(resultTraceCount);
    return result;
}

void appendToResult(YRecord& result, double position, double magnitude, double degrees)
{
    result.setDomainValue(position);
    result.setTraceValue(NFFT::Magnitude, magnitude);
    result.setTraceValue(NFFT::Phase, degrees);
    result.commit();
}

} // namespace zek::sarvex
