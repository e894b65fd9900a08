#include "viewer/meters/distortion.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/base/values/y_double.h"
#include "viewer/shell/settings.h"

namespace zek::sarvex {

namespace {

using calcbay::IMathHarmonics;

constexpr double largestShownPercent = 999.0;

/// A smaller fundamental, 2 % of the input's rating, is taken for noise.
double noiseLimit(const MeasuredTrace& trace)
{
    return trace.record.GetNominalCTModuleRating(trace.channelRef()) == 1 ? 0.02 : 0.1;
}

void chooseFilterCorrection(IMathHarmonics& math, const brevet::CBrevet& record)
{
    if (record.mayCorrectHarmonics()) {
        const bool newerRecorder = record.isRecorder() && equalsIgnoreCase(record.getModelType(), u"R3");
        math.setAAFilterType(newerRecorder ? IMathHarmonics::filterBySamplesPerCycle
                                           : IMathHarmonics::filterByFrequency);
    }
    math.EnableCorrection(record.mayCorrectHarmonics());
}

} // namespace

std::optional<Spectrum> measureSpectrum(IMathHarmonics& math, const MeasuredTrace& trace, SampleWindow window,
                                        short count)
{
    if (!trace.holdsCycle(window)) {
        return std::nullopt;
    }
    chooseFilterCorrection(math, trace.record);
    math.setFundametalFrequency(trace.systemFrequency());
    math.setTHDLimit(noiseLimit(trace));

    Spectrum spectrum;
    const int cycle = trace.samplesPerCycle(window.first);
    const short status = math.getHarmonics(trace.samples(window), window.first, mathServerLast(window), cycle, count,
                                           spectrum.magnitudes);
    if (status == calcbay::refused || !std::isfinite(spectrum.magnitudes[1])) {
        return std::nullopt;
    }
    math.getPhase(spectrum.degrees);
    spectrum.highestOrder = calcbay::highestOrder(count, cycle);
    return spectrum;
}

std::optional<Distortion> measureDistortion(IMathHarmonics& math, const MeasuredTrace& trace, SampleWindow window)
{
    const auto spectrum = measureSpectrum(math, trace, window);
    if (!spectrum) {
        return std::nullopt;
    }

    Distortion distortion;
    distortion.total = math.getTHD();
    if (const double fundamental = spectrum->magnitudes[1]; fundamental >= noiseLimit(trace)) {
        std::ranges::transform(spectrum->magnitudes, distortion.orders.begin(),
                               [fundamental](double magnitude) { return magnitude / fundamental * 100.0; });
    }
    return distortion;
}

QString percentText(double percent)
{
    // A share of the fundamental takes no prefix: "0.480m %" would read as a unit.
    return format("%.*f %%", settings().precision, percent);
}

QString totalDistortionText(double percent)
{
    return percent > largestShownPercent ? QStringLiteral(">>1000%") : percentText(percent);
}

} // namespace zek::sarvex
