#include "viewer/meters/bar_graph_meter.h"

#include "toolkit/analysis/y_harmonic_frame.h"
#include "toolkit/graph/curves/y_curve.h"
#include "viewer/meters/distortion.h"

#include <cmath>

namespace zek::sarvex {

namespace {

/// Each has a pair of labels: a caption with its symbol, and a value.
constexpr int maxTraces = 3;

ZeroFrequencyNotice zeroFrequencyNotice(harmonicsZeroFrequencyText);

} // namespace

CBarGraphMeter::CBarGraphMeter(YComponent* owner) : m_math(createMathObject<calcbay::IMathHarmonics>()), m_owner(owner)
{
}

void CBarGraphMeter::create()
{
    createReadout(2 * maxTraces, getUnitSize() - 4);
}

void CBarGraphMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    if (!m_math || curves.isEmpty()) {
        return;
    }
    for (int line = 0; line < 2 * maxTraces; ++line) {
        setLine(line, YLabel::NoGlyph, {});
    }

    std::optional<double> lowestFrequency;
    for (int position = 0; position < maxTraces; ++position) {
        const auto trace = MeasuredTrace::of(curves[position]);
        if (!trace) {
            break;
        }
        const auto window = trace->clampedWindowBetween(markerX, markerO);
        if (!window) {
            for (int line = 0; line < 2 * maxTraces; ++line) {
                setLine(line, YLabel::NoGlyph, failureMark);
            }
            break;
        }

        // No cycle is computed over a change of the sampling rate; the harmonic frame's title says so.
        if (const auto distortion = measureDistortion(*m_math, *trace, trace->widenToCycle(*window))) {
            showPair(position, trace->curve, "THD", totalDistortionText(distortion->total));
        } else {
            showPair(position, trace->curve, failureMark, failureMark);
        }
        showUnit(position, trace->curve);
        lowestFrequency = std::min(trace->systemFrequency(), lowestFrequency.value_or(HUGE_VAL));
    }
    repaint();
    if (lowestFrequency) {
        zeroFrequencyNotice.check(*lowestFrequency);
    }
}

void CBarGraphMeter::showPair(int position, const YCurve& trace, const QString& caption, const QString& value)
{
    YLabel* captionLine = getLine(2 * position);
    YLabel* valueLine = getLine(2 * position + 1);
    if (!captionLine || !valueLine) {
        return;
    }
    captionLine->setText(caption);
    captionLine->setImageIndex(trace.isGlyphVisible() ? trace.getImageIndex() : YLabel::SolidSquare);
    captionLine->setImageColor(trace.getLineColor());
    valueLine->setText(value);
    valueLine->setTextColor(trace.getLineColor());
}

void CBarGraphMeter::showUnit(int position, const YCurve& trace) const
{
    const auto* frame = dynamic_cast<const YHarmonicFrame*>(m_owner);
    if (!frame) {
        return;
    }
    // After the order come a magnitude and a phase column for each trace.
    const YVector<YLabel> titles = frame->getTableColumnTitles();
    if (YLabel* magnitude = titles[2 * position + 1]) {
        titles[0]->setText("Order");
        magnitude->setText("Mag (" + trace.getUnits() + "-RMS )");
    }
}

void CBarGraphMeter::copy(const YObject& other)
{
    CMathMeter::copy(other);
    if (const auto* meter = dynamic_cast<const CBarGraphMeter*>(&other)) {
        m_math = meter->m_math;
        m_owner = meter->m_owner;
    }
}

} // namespace zek::sarvex
