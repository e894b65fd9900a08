#include "viewer/meters/distortion.h"

#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/base/y_double.h"
#include "viewer/shell/settings.h"

namespace zek::sarvex {

namespace {

using calcbay::IMathHarmonics;

constexpr short harmonicCount = 25;
constexpr double largestShownPercent = 999.0;

/// A smaller fundamental, 2 % of the input's rating, is taken for noise.
double noiseLimit(const MeasuredTrace& trace)
{
    return trace.record.GetNominalCTModuleRating(trace.number, trace.type) == 1 ? 0.02 : 0.1;
}

void chooseFilterCorrection(IMathHarmonics& math, const brevet::CBrevet& record)
{
    if (!record.isComtrade()) {
        const bool newerRecorder = record.isRecorder() && equalsIgnoreCase(record.getModelType(), u"R3");
        math.setAAFilterType(newerRecorder ? IMathHarmonics::filterBySamplesPerCycle
                                           : IMathHarmonics::filterByFrequency);
    }
    math.EnableCorrection(!record.isComtrade());
}

} // namespace

std::optional<Distortion> measureDistortion(IMathHarmonics& math, const MeasuredTrace& trace, SampleWindow window)
{
    if (!trace.holdsCycle(window)) {
        return std::nullopt;
    }
    const double limit = noiseLimit(trace);
    chooseFilterCorrection(math, trace.record);
    math.setFundametalFrequency(trace.systemFrequency());
    math.setTHDLimit(limit);

    calcbay::HarmonicValues magnitudes{};
    const short status = math.getHarmonics(trace.samples(), window.first, window.last, trace.samplesPerCycle(),
                                           harmonicCount, magnitudes);
    const double fundamental = magnitudes[1];
    if (status == calcbay::refused || !std::isfinite(fundamental)) {
        return std::nullopt;
    }

    Distortion distortion;
    distortion.total = math.getTHD();
    if (fundamental >= limit) {
        std::ranges::transform(magnitudes, distortion.orders.begin(),
                               [fundamental](double magnitude) { return magnitude / fundamental * 100.0; });
    }
    return distortion;
}

QString percentText(double percent)
{
    return YDouble::toLabelFixed(percent, settings().precision) + " %";
}

QString totalDistortionText(double percent)
{
    return percent > largestShownPercent ? QStringLiteral(">>1000%") : percentText(percent);
}

} // namespace zek::sarvex
