#include "toolkit/graph/panels/y_graph_panel_analog.h"

#include "toolkit/components/layouts/y_flow_layout.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/dialogs/analog_graph_dialog.h"
#include "toolkit/graph/meters/y_default_meter.h"
#include "toolkit/graph/panels/graph_menu.h"

namespace zek {
namespace {

constexpr int schema = 3;
constexpr const char* menuName = "YGraphPanelAnalog";
constexpr const char* informationName = "info";
constexpr int informationLines = 3;
/// Quieter than the name of the curve above it.
constexpr QColor informationColor(0x55, 0x5D, 0x69);

YMenus::Items menuItems()
{
    using namespace YGraphCommand;
    return graphMenu({
        {"Grid Lines\tG", ToggleGrid},
        {"Tick Marks\tI", ToggleTicks},
        {"Curve Glyphs\tL", ToggleGlyphs},
        {"Show Trigger\tT", ToggleTrigger},
        {"Show Markers\tM", ToggleMarkers},
        {"Show Offset Control\tO", ToggleOffsetControl},
        {"Show X Intercept\tQ", ToggleXIntercept},
        {"Show Y Intercept\tW", ToggleYIntercept},
        {"Show Cross Hair\tC", ToggleCrossHair},
    });
}

[[maybe_unused]] const bool menuDefined = YMenus::define(menuName, menuItems());

} // namespace

YGraphPanelAnalog::YGraphPanelAnalog(bool overlay, bool meterEnabled) : YMeteredGraph(meterEnabled), m_overlay(overlay)
{
    setMenu(menuName);
}

void YGraphPanelAnalog::create()
{
    setName("analog");

    const int unit = getUnitSize();
    auto information = std::make_unique<YContainer>(informationName);
    information->setEnabled(false);
    information->setLayout(std::make_unique<YFlowLayout>(YFlowLayout::Column));
    for (int line = 0; line < informationLines; ++line)
        information->add(makeReadoutLabel({unit * 5 / 2, unit - 4}))->setTextColor(informationColor);
    add(std::move(information));

    YMeteredGraph::create();
}

void YGraphPanelAnalog::setExtendedText(int line, const QString& text, int horizontalAlignment, int verticalAlignment)
{
    const YContainer* information = findContainer(informationName);
    if (auto* label = information ? dynamic_cast<YLabel*>(information->getComponent(line)) : nullptr) {
        label->setHorizontalAlignment(horizontalAlignment);
        label->setVerticalAlignment(verticalAlignment);
        label->setText(text);
    }
}

void YGraphPanelAnalog::clearCurveInformation()
{
    setExtendedText(0, {});
    setExtendedText(1, {});
}

bool YGraphPanelAnalog::addCurve(YCurve* curve)
{
    if (!curve || isChild(curve))
        return false;
    if (!m_overlay) {
        if (curve->getRecord())
            clearCurveInformation();
        removeAllCurves();
    }
    return YMeteredGraph::addCurve(curve);
}

bool YGraphPanelAnalog::canContain(const YComponent& component) const
{
    const auto* curve = dynamic_cast<const YCurve*>(&component);
    return curve && curve->isAnalog() && !(m_overlay && isAtMaximum());
}

void YGraphPanelAnalog::componentRemoved(YComponent* component)
{
    if (!m_overlay && dynamic_cast<YCurve*>(component))
        clearCurveInformation();
    YMeteredGraph::componentRemoved(component);
}

YContainer* YGraphPanelAnalog::componentPasting(YComponent* /*component*/)
{
    if (m_overlay)
        return this;

    m_emptyAtPaste = getCurveList().isEmpty();
    if (!m_emptyAtPaste) {
        if (bQuery && !YDialog::showConfirmDialog("Replace existing curve?", "Analog Graph"))
            return nullptr;
        removeAllCurves();
    }
    return this;
}

void YGraphPanelAnalog::doLayout()
{
    YMeteredGraph::doLayout();
    if (m_overlay)
        layoutLegend(false);
    else
        layoutSingleCurve();

    if (YComponent* information = findContainer(informationName)) {
        const int unit = getUnitSize();
        const YRect client = getClientRect();
        information->setBounds(
            {client.left, client.top + unit * 3 / 2 + unit / 4, getPlotRectangle().left - 3 * unit, client.bottom});
        information->setVisible(!m_overlay && hasLegendRoom() && !isOffsetEnabled());
    }
}

void YGraphPanelAnalog::layoutSingleCurve()
{
    setActiveCurveIndex(0);
    YCurve* curve = getActiveCurve();
    if (!curve)
        return;

    const int unit = getUnitSize();
    const YRect client = getClientRect();
    const int top = client.top + unit / 4;
    curve->setBounds({client.left, top, getPlotRectangle().left - 3 * unit, top + unit * 3 / 2 - 4});
    curve->setIconVisible(false);
    curve->setVisible(hasLegendRoom());
    // It may come from an overlay, where it was not the one that the meter reads.
    curve->setChecked(true);
    if (isAutoColoring())
        curve->setLineColor(getLineColor());
}

void YGraphPanelAnalog::drawSegments(YGraphics& g, YCurve& curve, int first, int end)
{
    const YRecordProducer* record = curve.getRecord();
    if (!record)
        return;
    const Waveform waveform{getXRange(), getYRange(), curve.getLineColor(), curve.getLineWidth(),
                            curve.getRenderStyle()};
    waveform.draw(g, getPlotRectangle(), *record, first, end);
    if (getFlag(YGraphFlag::Glyphs))
        drawGlyphs(g, curve);
}

void YGraphPanelAnalog::drawGlyphs(YGraphics& g, const YCurve& curve) const
{
    if (curve.getSampleCount() < 2)
        return;

    const int unit = getUnitSize();
    const YRect plot = getPlotRectangle();
    // Each curve starts at a column of its own, so that the glyphs of overlaid curves stand apart.
    const int firstColumn = plot.left + unit / 2 * curve.getImageIndex();
    for (int column = firstColumn; column < plot.right; column += unit * 3 / 2) {
        const QPoint point(column, plot.top + toLogicalY(curve.getValueAt(toRealX(column))));
        if (plot.contains(point))
            curve.drawGlyph(g, YRect(point, QSize(0, 0)).grown(unit / 4), curve.getLineColor());
    }
}

void YGraphPanelAnalog::mousePressed(YEvent& event)
{
    const YPointer self(this);
    if (getPlotRectangle().contains(event.point()) && !isCrossHairEnabled())
        actionEvent();
    if (self)
        YMeteredGraph::mousePressed(event);
}

bool YGraphPanelAnalog::properties(QWidget* parent)
{
    return AnalogGraphDialog(*this, parent).edit();
}

void YGraphPanelAnalog::resolve(YObject* source)
{
    if (dynamic_cast<YCurve*>(source)) {
        updateMarkerLabels();
        updateOffsetControl();
    }
}

void YGraphPanelAnalog::copy(const YObject& other)
{
    YMeteredGraph::copy(other);
    if (const auto* graph = dynamic_cast<const YGraphPanelAnalog*>(&other)) {
        m_overlay = graph->m_overlay;
        m_emptyAtPaste = graph->m_emptyAtPaste;
    }
}

void YGraphPanelAnalog::Serialize(Archive& archive)
{
    YMeteredGraph::Serialize(archive);
    const int stored = archive.ioSchema(schema);
    if (stored >= 1)
        ioFlags(archive, {&m_overlay, &m_manualRangeY, &m_emptyAtPaste, &m_autoRangeControl, &m_meterEnabled});
    if (stored >= 2)
        serializeStoredMeter(archive);
    if (stored >= 3)
        serializeAutoRangeBounds(archive);
}

} // namespace zek
