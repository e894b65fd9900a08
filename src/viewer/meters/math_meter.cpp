#include "viewer/meters/math_meter.h"

#include "platform/core/text.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/graph/panels/y_metered_graph.h"
#include "viewer/shell/settings.h"
#include "viewer/timeline/time_line_meter.h"

namespace zek::sarvex {

void CMathMeter::createReadout(int lineCount, int lineHeight)
{
    setName("readout");
    createLines(lineCount);
    for (YComponent* line : getComponentList()) {
        line->setSize({getUnitSize(), lineHeight});
    }
}

void CMathMeter::showTexts(const QStringList& texts, const QColor& color)
{
    for (int index = 0; YLabel* line = getLine(index); ++index) {
        line->setText(texts.value(index));
        line->setTextColor(color);
        line->setImageColor(color);
    }
    repaint();
}

void CMathMeter::showFailure(const QColor& color)
{
    showTexts(QStringList(getComponentCount(), failureMark), color);
}

bool CMathMeter::showsRateChange(const MeasuredTrace& trace, SampleWindow window, const QColor& color)
{
    const std::optional<int> change = trace.rateChangeIn(window);
    if (change)
        showTexts({"Rate changes", format("at sample %d", *change + 1), "inside the", "window"}, color);
    return change.has_value();
}

QString CMathMeter::valueText(double unscaled, const YCurve& trace) const
{
    const auto* graph = dynamic_cast<const YGraphPanel*>(getParent());
    const Interval range = graph ? graph->getYRange() : trace.getSourceRecord()->getValueExtents();
    // A negative scale turns the wave over; it does not make its magnitude negative.
    return YDouble::toLabelFixed(unscaled * std::abs(trace.getScale()), settings().precision, range.low, range.high);
}

void CMathMeter::giveWayToTimeLineMeter(const YCurve& trace)
{
    if (auto* graph = dynamic_cast<YMeteredGraph*>(trace.getParent())) {
        auto meter = std::make_unique<CTimeLineMeter>();
        meter->create();
        graph->setMeter(std::move(meter));
        graph->updateMarkerLabels();
    }
}

auto CMathMeter::measuredWindow(const YVector<YCurve>& curves, double markerX, double markerO)
    -> std::optional<MeasuredWindow>
{
    const auto trace = MeasuredTrace::of(findCheckedCurve(curves));
    if (!trace) {
        return std::nullopt;
    }
    if (!trace->isWaveform()) {
        giveWayToTimeLineMeter(trace->curve);
        return std::nullopt;
    }
    const auto window = trace->windowBetween(markerX, markerO);
    if (!window) {
        showFailure(trace->curve.getLineColor());
        return std::nullopt;
    }
    return MeasuredWindow{*trace, *window};
}

} // namespace zek::sarvex
