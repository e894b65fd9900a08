#include "viewer/timeline/time_line_meter.h"

#include "platform/core/text.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/shell/settings.h"

namespace zek::sarvex {
namespace {

struct Prefix {
    double factor;
    char letter;
};

constexpr Prefix prefixes[] = {{1e15, 'P'}, {1e12, 'T'}, {1e9, 'G'}, {1e6, 'M'}, {1e3, 'k'}};
constexpr Prefix noPrefix{1, ' '};

/// Of the lines for marker X, marker O and the difference.
constexpr std::array glyphs{YLabel::Crossing, YLabel::Circle, YLabel::Triangle};

Prefix prefixFor(double magnitude)
{
    const auto* found =
        std::ranges::find_if(prefixes, [&](const Prefix& prefix) { return magnitude >= prefix.factor; });
    return std::isfinite(magnitude) && found != std::end(prefixes) ? *found : noPrefix;
}

} // namespace

QString CTimeLineMeter::FormatValue(double value, int precision, double yMin, double yMax)
{
    if (!std::isfinite(value))
        return " ";
    const Prefix prefix = value == 0 ? noPrefix : prefixFor(std::fmax(std::abs(yMin), std::abs(yMax)));
    return format("%+.*f %c", precision, value / prefix.factor, prefix.letter);
}

void CTimeLineMeter::create()
{
    // The meter sets the least height of its graph: with close lines, three voltages and three currents fit a laptop.
    createLines(std::ssize(glyphs));
    for (YLabel* line : getComponentsOf<YLabel>())
        line->setSize(getUnitSize(), getUnitSize() - 3);
}

void CTimeLineMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    const YCurve* trace = findCheckedCurve(curves);
    const double atX = trace ? trace->getValueAt(markerX) : noValue;
    const double atO = trace ? trace->getValueAt(markerO) : noValue;
    const std::array values{atX, atO, atO - atX};
    const auto* graph = dynamic_cast<const YGraphPanel*>(getParent());
    const Interval range = graph ? graph->getYRange() : Interval{atX, atO};

    for (int line = 0; line < std::ssize(values); ++line) {
        QString text;
        if (std::isfinite(values[line]))
            text = FormatValue(values[line], settings().precision, range.low, range.high) + trace->getUnits();
        else if (trace)
            text = noReading;
        setLine(line, glyphs[line], text);

        if (YLabel* label = getLine(line); label && trace) {
            label->setTextColor(trace->getLineColor());
            label->setImageColor(trace->getLineColor());
        }
    }
    invalidate();
}

} // namespace zek::sarvex
