#include "viewer/meters/rms_meter.h"

#include "math_server/math_interfaces.h"
#include "platform/core/text.h"
#include "toolkit/graph/curves/y_curve.h"
#include "viewer/meters/measured_trace.h"

namespace zek::sarvex {

namespace {

constexpr const char* zeroFrequencyText = R"(The fundamental frequency is"0", invalid frequency information)";
ZeroFrequencyNotice fundamentalNotice(zeroFrequencyText);
ZeroFrequencyNotice trueRmsNotice(zeroFrequencyText);

struct RmsValues {
    double minimum = 0.0;
    double maximum = 0.0;
    double average = 0.0;
};

std::optional<RmsValues> calculate(calcbay::IMathRMS& math, CRMSMeter::Kind kind, const MeasuredTrace& trace,
                                   SampleWindow window)
{
    if (!trace.holdsCycle(window)) {
        return std::nullopt;
    }
    const auto method =
        kind == CRMSMeter::Kind::True ? &calcbay::IMathRMS::getTrueRMS : &calcbay::IMathRMS::getFundamentalRMS;
    RmsValues values;
    const short status = (math.*method)(trace.samples(window), window.first, mathServerLast(window),
                                        trace.samplesPerCycle(window.first), values.average);
    if (status == calcbay::refused || !std::isfinite(values.average)) {
        return std::nullopt;
    }
    math.getRMSMinMax(values.minimum, values.maximum);
    return values;
}

} // namespace

CRMSMeter::CRMSMeter(Kind kind) : m_math(createMathObject<calcbay::IMathRMS>()), m_kind(kind) {}

void CRMSMeter::create()
{
    createReadout(4, getUnitSize() + 1);
}

void CRMSMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    if (!m_math || m_kind == Kind::None) {
        return;
    }
    const auto measured = measuredWindow(curves, markerX, markerO);
    if (!measured) {
        return;
    }
    const auto& [trace, window] = *measured;
    const QColor color = trace.curve.getLineColor();

    const double frequency = trace.systemFrequency();
    if (showsRateChange(trace, window, color)) {
        return;
    }
    if (const auto values = calculate(*m_math, m_kind, trace, window)) {
        const auto text = [&](double value) { return valueText(value, trace.curve) + trace.curve.getUnits(); };
        const QString title = m_kind == Kind::True ? QStringLiteral("True RMS ") : format("RMS ( %gHz )", frequency);
        showTexts(
            {title, "Min=" + text(values->minimum), "Max=" + text(values->maximum), "Avg=" + text(values->average)},
            color);
    } else {
        showFailure(color);
    }
    (m_kind == Kind::True ? trueRmsNotice : fundamentalNotice).check(frequency);
}

void CRMSMeter::copy(const YObject& other)
{
    CMathMeter::copy(other);
    if (const auto* meter = dynamic_cast<const CRMSMeter*>(&other)) {
        m_math = meter->m_math;
        m_kind = meter->m_kind;
    }
}

} // namespace zek::sarvex
