#include "toolkit/graph/meters/y_default_meter.h"

#include "toolkit/base/values/y_double.h"
#include "toolkit/components/layouts/y_flow_layout.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

constexpr int automaticDigits = 3;

} // namespace

std::unique_ptr<YLabel> makeReadoutLabel(QSize size)
{
    auto label = std::make_unique<YLabel>();
    label->setEnabled(false);
    label->setBorder(false);
    label->setHorizontalAlignment(YLabel::AlignLeft);
    label->setSize(size);
    return label;
}

void YDefaultMeter::createLines(int count)
{
    setEnabled(false);
    setBorder(false);
    setInsets({1, 0, 1, 0});
    setLayout(std::make_unique<YFlowLayout>(YFlowLayout::Column));
    for (int line = 0; line < count; ++line)
        add(makeReadoutLabel(gridSize(1, 1)))->setDecimalAligned(true);
}

QSize YDefaultMeter::getMinimumSize() const
{
    if (getComponentCount() == 0)
        return YGraphMeter::getMinimumSize();
    QSize size(0, 0);
    for (const YComponent* line : getComponentList())
        size = {line->getSize().width(), size.height() + line->getSize().height()};
    return size;
}

YLabel* YDefaultMeter::getLine(int index) const
{
    return dynamic_cast<YLabel*>(getComponent(index));
}

void YDefaultMeter::setLine(int index, int glyph, const QString& text)
{
    if (YLabel* line = getLine(index)) {
        line->setImageIndex(glyph);
        line->setText(text);
    }
}

YCurve* YDefaultMeter::findCheckedCurve(const YVector<YCurve>& curves)
{
    const auto found = std::ranges::find_if(curves, [](const YCurve* curve) { return curve && curve->isChecked(); });
    return found == curves.end() ? nullptr : *found;
}

void YDefaultMeter::processData(const YVector<YCurve>& curves, double markerX, double markerO)
{
    const YCurve* curve = findCheckedCurve(curves);
    const double atX = curve ? curve->getValueAt(markerX) : noValue;
    const double atO = curve ? curve->getValueAt(markerO) : noValue;
    const auto* graph = dynamic_cast<const YGraphPanel*>(getParent());
    const Interval scale = graph ? graph->getYRange() : Interval{atX, atO};

    const auto reading = [&](double value) -> QString {
        if (!curve)
            return {};
        if (!std::isfinite(value))
            return noReading;
        if (graph && graph->isManualPrecision())
            return YDouble::toLabelFixed(value, graph->getManualPrecision(), scale.low, scale.high) + curve->getUnits();
        return YDouble::toLabel(value, automaticDigits, scale.low, scale.high) + curve->getUnits();
    };
    setLine(0, YLabel::Crossing, reading(atX));
    setLine(1, YLabel::Circle, reading(atO));
    setLine(2, YLabel::Triangle, reading(atO - atX));
    invalidate();
}

} // namespace zek
