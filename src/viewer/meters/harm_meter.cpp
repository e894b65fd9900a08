#include "viewer/meters/harm_meter.h"

#include "toolkit/graph/curves/y_curve.h"
#include "viewer/meters/distortion.h"

namespace zek::sarvex {

namespace {

ZeroFrequencyNotice zeroFrequencyNotice(harmonicsZeroFrequencyText);

QStringList readoutTexts(const Distortion& distortion)
{
    return {"Harmonics",
            "2fo =" + percentText(distortion.orders[2]),
            "3fo=" + percentText(distortion.orders[3]),
            "4fo=" + percentText(distortion.orders[4]),
            "5fo=" + percentText(distortion.orders[5]),
            "THD=" + totalDistortionText(distortion.total)};
}

} // namespace

CHarmMeter::CHarmMeter() : m_math(createMathObject<calcbay::IMathHarmonics>()) {}

void CHarmMeter::create()
{
    createReadout(6, getUnitSize() - 4);
}

void CHarmMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    if (!m_math) {
        return;
    }
    const auto measured = measuredWindow(curves, markerX, markerO);
    if (!measured) {
        return;
    }
    const auto& [trace, window] = *measured;
    const QColor color = trace.curve.getLineColor();

    if (showsRateChange(trace, window, color)) {
        return;
    }
    if (const auto distortion = measureDistortion(*m_math, trace, window)) {
        showTexts(readoutTexts(*distortion), color);
    } else {
        showFailure(color);
    }
    zeroFrequencyNotice.check(trace.systemFrequency());
}

} // namespace zek::sarvex
