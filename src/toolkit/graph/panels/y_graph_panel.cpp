// The graph's curves, settings, layout and archive form.
#include "toolkit/graph/panels/y_graph_panel.h"

#include "toolkit/components/widgets/annotations/y_annotation_pane.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/frames/y_frame.h"
#include "toolkit/graph/panels/y_graph_host.h"

namespace zek {
namespace {

constexpr int schema = 8;
constexpr const char* offsetControlName = "spin";
/// Set on every graph and stored, but without a meaning.
constexpr std::array reservedOptions{2, 3, 7, 9};

template <typename Ancestor>
Ancestor* nearestAncestor(const YComponent& component)
{
    for (YContainer* parent = component.getParent(); parent; parent = parent->getParent()) {
        if (auto* found = dynamic_cast<Ancestor*>(parent))
            return found;
    }
    return nullptr;
}

} // namespace

YGraphPanel::YGraphPanel()
{
    setStretch(AllPads);
    setSize(gridSize(30, 20));
    setForeground(colors::white);
    setLayout(nullptr);
    yRange().setLimits(-1.0, 1.0);
    for (const int flag : {YGraphFlag::Grid, YGraphFlag::XIntercept, YGraphFlag::YIntercept})
        setFlag(flag, true);
    for (const int option : {YGraphOption::ThickThinLines, YGraphOption::AutoColors, YGraphOption::KeepRightMargin})
        setOption(option, true);
    for (const int option : reservedOptions)
        setOption(option, true);
}

void YGraphPanel::create()
{
    auto pane = std::make_unique<YAnnotationPane>();
    pane->create();
    add(std::move(pane));
}

bool YGraphPanel::addCurve(YCurve* curve)
{
    if (!curve || isChild(curve) || isAtMaximum())
        return false;
    add(curve);
    actionEvent(YGraphAction::CurveAdded);
    setActiveCurve(curve);
    resetZoomY();
    refreshReadouts();
    return true;
}

bool YGraphPanel::removeCurve(const QString& name)
{
    YCurve* curve = findCurve(name);
    if (curve)
        remove(curve).reset();
    else
        refreshReadouts();
    invalidate();
    return curve != nullptr;
}

void YGraphPanel::removeAllCurves()
{
    for (auto curves = getCurveList(); !curves.isEmpty(); curves = getCurveList())
        remove(*curves.rbegin()).reset();
    refreshReadouts();
    invalidate();
}

YCurve* YGraphPanel::findCurve(const QString& name) const
{
    const YVector<YCurve> curves = getCurveList();
    const auto found = std::ranges::find(curves, name, &YCurve::getName);
    return found == curves.end() ? nullptr : *found;
}

void YGraphPanel::setActiveCurve(YCurve* curve)
{
    const int index = getCurveList().indexOf(curve);
    YCurve* const previous = getActiveCurve();
    if (index < 0 || curve == previous)
        return;

    if (previous) {
        previous->setChecked(false);
        previous->invalidate();
    }
    m_activeCurveIndex = index;
    curve->setChecked(true);
    curve->invalidate();
    refreshReadouts();
}

void YGraphPanel::activateNextCurve()
{
    const YVector<YCurve> curves = getCurveList();
    if (curves.isEmpty())
        return;
    setActiveCurve(curves[(m_activeCurveIndex + 1) % curves.size()]);
    invalidate();
}

void YGraphPanel::updateLegendEntries()
{
    const YVector<YCurve> curves = getCurveList();
    if (curves.isEmpty())
        return;

    m_activeCurveIndex = std::clamp(m_activeCurveIndex, 0, curves.size() - 1);
    const YCurve::Palette& palette = getOption(YGraphOption::InvertColors) ? cColors2 : cColors1;
    for (int index = 0; index < curves.size(); ++index) {
        curves[index]->setChecked(index == m_activeCurveIndex);
        if (isAutoColoring())
            curves[index]->setLineColor(palette[index % palette.size()]);
    }
}

bool YGraphPanel::canContain(const YComponent& component) const
{
    return dynamic_cast<const YCurve*>(&component) != nullptr;
}

void YGraphPanel::componentAdded(YComponent* component)
{
    auto* curve = dynamic_cast<YCurve*>(component);
    if (!curve)
        return;
    layoutAll();
    curve->addListener(this);
    setActiveCurve(curve);
    actionEvent(YGraphAction::CurveAdded);
    resetZoomY();
    refreshReadouts();
}

void YGraphPanel::componentRemoved(YComponent* component)
{
    auto* curve = dynamic_cast<YCurve*>(component);
    if (!curve)
        return;
    layoutAll();
    curve->removeListener(this);
    actionEvent(YGraphAction::CurveRemoved);
    refreshReadouts();
}

void YGraphPanel::refreshReadouts()
{
    updateMarkerLabels();
    updateOffsetControl();
}

void YGraphPanel::setMaximumCurves(int count)
{
    if (count >= 1 && count <= maxCurves)
        m_settings.maximumCurves = count;
}

void YGraphPanel::setMinimumCurves(int count)
{
    if (count >= 0 && count <= getMaximumCurves())
        m_settings.minimumCurves = count;
}

void YGraphPanel::setMarkersEnabled(bool on)
{
    setMarkerXEnabled(on);
    setMarkerOEnabled(on);
}

void YGraphPanel::setMarkerXPosition(double x)
{
    if (std::isfinite(x))
        m_settings.markerX = x;
}

void YGraphPanel::setMarkerOPosition(double x)
{
    if (std::isfinite(x))
        m_settings.markerO = x;
}

void YGraphPanel::setLegendMode(int mode)
{
    if (mode >= LegendOnTop && mode <= NoLegend)
        m_settings.legendMode = mode;
}

void YGraphPanel::setOpMode(int mode)
{
    if (mode == 0 || mode == 1)
        m_settings.operationMode = mode;
}

void YGraphPanel::enableManualPrecision(bool on)
{
    m_settings.manualPrecision = on;
    if (YSpinControl* control = getOffsetControl())
        control->enableManualPrecision(on);
}

void YGraphPanel::setManualPrecision(int digits)
{
    m_settings.manualDigits = digits;
    if (YSpinControl* control = getOffsetControl())
        control->setManualPrecision(digits);
}

void YGraphPanel::createOffsetControl()
{
    auto control = std::make_unique<YSpinControl>();
    control->create();
    control->setName(offsetControlName);
    control->setBorder(false);
    control->setVisible(false);
    control->setRange(xRange().getMaximum(), xRange().getMinimum());
    add(std::move(control));
}

YSpinControl* YGraphPanel::getOffsetControl() const
{
    return find<YSpinControl>(offsetControlName);
}

void YGraphPanel::setOffsetEnabled(bool on)
{
    m_settings.offsetEnabled = on;
    layoutAll();
    // The control may have missed changes while it was hidden.
    updateOffsetControl();
    invalidate();
}

void YGraphPanel::setOffsetLocation(int location)
{
    if (location == OffsetOnLeft || location == OffsetOnRight)
        m_settings.offsetLocation = location;
}

void YGraphPanel::updateOffsetControl()
{
    YSpinControl* control = getOffsetControl();
    if (!control || !isOffsetEnabled() || getCurveList().isEmpty())
        return;

    const YCurve* curve = getActiveCurve();
    const Interval extents = curve ? curve->getXExtents() : Interval{};
    if (extents.isFinite()) {
        control->setRange(extents.high, extents.low);
        control->setValue(curve->getXOffset());
    } else {
        control->setRange(1.0, 0.0);
        control->setValue(0.0);
    }
    control->updateDisplay(true);
}

YFrame* YGraphPanel::getFrame() const
{
    return nearestAncestor<YFrame>(*this);
}

YGraphHost* YGraphPanel::getHost() const
{
    return dynamic_cast<YGraphHost*>(getFrame());
}

YGraphStack* YGraphPanel::getStack() const
{
    return dynamic_cast<YGraphStack*>(getFrame());
}

QSize YGraphPanel::getMinimumSize() const
{
    return gridSize(12, 4);
}

QSize YGraphPanel::getPreferredSize() const
{
    return gridSize(40, 200);
}

bool YGraphPanel::hasLegendRoom() const
{
    return m_margins.left > 3 * getUnitSize();
}

void YGraphPanel::doLayout()
{
    YPanel::doLayout();

    const int unit = getUnitSize();
    const bool legendOnLeft = getLegendMode() == LegendOnLeft;
    m_margins = {legendOnLeft ? 9 * unit : 3 * unit, legendOnLeft ? unit / 2 : unit, 5 * unit, unit / 2};
    if (const YGraphStack* stack = getStack()) {
        if (legendOnLeft)
            m_margins.left = stack->getLeftMargin();
        m_margins.right = stack->getRightMargin();
    }

    YRect plot = getClientRect().shrunk(m_margins);
    if (isXAxisShown())
        plot.bottom -= m_margins.bottom;
    if (!getOption(YGraphOption::KeepRightMargin))
        plot.right += m_margins.right - unit;
    setPlotRectangle(plot);
}

void YGraphPanel::setPlotRectangle(const YRect& plot)
{
    const YRect previous = std::exchange(m_plot, plot);
    YAnnotationPane* pane = getAnnotationPane();
    if (!pane)
        return;

    pane->setBounds(plot);
    if (previous.isEmpty() || plot.isEmpty() || previous.size() == plot.size())
        return;
    const double across = static_cast<double>(plot.width()) / previous.width();
    const double down = static_cast<double>(plot.height()) / previous.height();
    for (YComponent* annotation : pane->getComponentList()) {
        const YRect bounds = annotation->getBounds();
        annotation->setBounds({roundToUnit(bounds.left * across), roundToUnit(bounds.top * down),
                               roundToUnit(bounds.right * across), roundToUnit(bounds.bottom * down)});
    }
}

void YGraphPanel::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* graph = dynamic_cast<const YGraphPanel*>(&other)) {
        m_settings = graph->m_settings;
        m_activeCurveIndex = graph->m_activeCurveIndex;
        // The copied annotations fit this plot, and are scaled from it when the copy is laid out at another size.
        m_plot = graph->m_plot;
        m_margins = graph->m_margins;
    }
}

void YGraphPanel::Serialize(Archive& archive)
{
    YPanel::Serialize(archive);
    Settings& settings = m_settings;
    const int stored = archive.ioSchema(schema);
    if (stored < 1)
        return;

    settings.options.serialize(archive);
    settings.flags.serialize(archive);
    archive.io(settings.spareText);
    settings.x.serialize(archive);
    settings.y.serialize(archive);
    archive.io(settings.xLabel, settings.yLabel, settings.markerX, settings.markerO, settings.trigger);

    bool toolTipEnabled = settings.toolTipEnabled;
    bool manualPrecision = settings.manualPrecision;
    ioFlags(archive, {&settings.xAxisShown, &settings.offsetEnabled, &toolTipEnabled, &manualPrecision});
    ioChoice(archive, settings.legendMode, NoLegend);
    if (stored >= 2) {
        setMaximumCurves(ioValue(archive, settings.maximumCurves));
        setMinimumCurves(ioValue(archive, settings.minimumCurves));
    }
    if (stored >= 3)
        setOpMode(ioValue(archive, settings.operationMode));
    if (stored >= 4)
        archive.io(m_activeCurveIndex);
    if (stored >= 5)
        ioChoice(archive, settings.offsetLocation, OffsetOnRight);
    if (stored >= 6)
        archive.io(settings.xIntercept, settings.yIntercept);
    if (stored >= 7)
        settings.toolTipEnabled = toolTipEnabled;
    if (stored >= 8) {
        settings.manualPrecision = manualPrecision;
        archive.io(settings.manualDigits);
    }
}

} // namespace zek
