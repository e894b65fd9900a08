// The plot's parts, their layout and its archive form.
#include "toolkit/plot/y_plot_panel.h"

#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/layouts/y_bag_layout.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_layout.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/scrolling/y_scroll_client_panel.h"
#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/components/widgets/widget_support.h"

namespace zek {
namespace {

/// Each version of the archive form added to the one before.
enum Schema { WithRanges = 1, WithLegendSwitches, WithInterceptLabels, WithNormLabel };

constexpr double initialLimit = 50.0;
constexpr double initialGrid = 10.0;
/// The primary legend has room for so many pairs without scrolling.
constexpr int pairsInView = 3;

constexpr const char* sliderName = "Slider2";
constexpr const char* legendName = "curvepanel";
constexpr const char* titlesPath = "curvepanel.interpanel";
constexpr const char* secondaryPaneName = "secondarypane";
constexpr const char* secondaryLegendPath = "secondarypane.sc_curvepanel";
constexpr const char* secondaryTitlesPath = "secondarypane.sc_curvepanel.sc_interpanel";

int titlebarHeight()
{
    return 5 * YComponent::getUnitSize() / 4;
}

std::unique_ptr<YPanel> makeTitles(const QString& name)
{
    const int scrollbarRoom = 3 * YComponent::getUnitSize() / 4 - 1;
    auto titles = makePassivePanel(name, std::make_unique<YBorderLayout>(0, 0, scrollbarRoom, 0));
    YPanel* bar = titles->add(makePassivePanel("titlebar", std::make_unique<YGridLayout>(1, 0)), "Center");
    bar->setBorder(true);
    bar->add(makePassiveLabel("xlabel", "X Axis", YLabel::AlignLeft));
    bar->add(makePassiveLabel("ylabel", "Y Axis", YLabel::AlignLeft));
    return titles;
}

std::unique_ptr<YScrollPane> makeLists(const QString& name, int plotType)
{
    auto client = std::make_unique<YScrollClientPanel>();
    client->create();
    client->setName("viewportclient");
    client->setLayout(std::make_unique<YGridLayout>(1, 0));
    for (const char* listName : {"xlist", "ylist"}) {
        auto list = std::make_unique<YCurveListPanel>(plotType);
        list->create();
        list->setName(listName);
        client->add(std::move(list));
    }

    auto pane = std::make_unique<YScrollPane>(YScrollPane::ShowBar, YScrollPane::NoBar);
    pane->create();
    pane->setName(name);
    pane->setEnabled(false);
    pane->setViewportView(std::move(client));
    pane->setHorizontalTracking(true);
    pane->setVerticalTracking(true);
    return pane;
}

/// The secondary legend floats in it, over the plot.
std::unique_ptr<YContainer> makeSecondaryPane(int plotType)
{
    auto pane = std::make_unique<YContainer>(secondaryPaneName);
    pane->setVisible(false);
    pane->setEnabled(false);
    pane->setLayout(std::make_unique<YBagLayout>());

    YPanel* legend = pane->add(std::make_unique<YPanel>("sc_curvepanel"));
    legend->setStretch(YComponent::AllPads);
    legend->setSize(gridSize(10, 5));
    legend->setMenu(QString());
    legend->setLayout(std::make_unique<YBorderLayout>(0, YComponent::getUnitSize(), 0, 0));
    legend->add(makeTitles("sc_interpanel"), "North");
    legend->add(makeLists("sc_scrollpane", plotType), "Center");
    return pane;
}

void showScrollbar(YScrollPane* pane, bool shown)
{
    if (pane)
        pane->setVerticalScrollPolicy(shown ? YScrollPane::ShowBar : YScrollPane::NoBar);
}

} // namespace

YPlotPanel::YPlotPanel(int type)
{
    m_plotSettings.type = type;
    setName(staticClass().name);
    setMenu(getName());
    setBorder(false);
    setSize(gridSize(19, 24));
    setMinimumTickSpacing({getUnitSize() / 3, getUnitSize() / 3});
    for (YRange* range : {&xRange(), &yRange()}) {
        range->setBounds(-initialLimit, initialLimit);
        range->setLimits(-initialLimit, initialLimit);
        range->setGrid(initialGrid);
    }
    m_plotSettings.zoomBase = {xRange(), yRange()};
}

void YPlotPanel::create()
{
    const YLayoutBatch batch;
    YSlider* slider = add(std::make_unique<YSliderInstantaneous>());
    slider->setName(sliderName);
    slider->setId(ZoomSliderId);
    slider->setPrintable(false);
    slider->setMenu(QString());
    slider->setStyle(YSlider::TrackBarLook);
    slider->setPosition(1.0);

    YPanel* legend = add(makePassivePanel(legendName));
    legend->add(makeTitles("interpanel"));
    legend->add(makeLists("scrollpane", getType()));

    YGraphPanel::create();
    add(makeSecondaryPane(getType()));
}

void YPlotPanel::setType(int type)
{
    if (!YPlotType::isValid(type))
        return;
    m_plotSettings.type = type;
    setPrimaryScatter(type == YPlotType::Scatter);
}

YSlider* YPlotPanel::zoomSlider() const
{
    return find<YSlider>(sliderName);
}

YScrollPane* YPlotPanel::scrollPane(Pane pane) const
{
    return find<YScrollPane>(pane == Pane::Primary ? "curvepanel.scrollpane"
                                                   : "secondarypane.sc_curvepanel.sc_scrollpane");
}

YLabel* YPlotPanel::listTitleLabel(Pane pane, Axis axis) const
{
    const YContainer* titles = findContainer(pane == Pane::Primary ? titlesPath : secondaryTitlesPath);
    return titles ? titles->find<YLabel>(axis == Axis::X ? "titlebar.xlabel" : "titlebar.ylabel") : nullptr;
}

QString YPlotPanel::listTitle(Pane pane, Axis axis) const
{
    const YLabel* label = listTitleLabel(pane, axis);
    return label ? label->getText() : QString();
}

void YPlotPanel::setListTitle(Pane pane, Axis axis, const QString& text)
{
    if (YLabel* label = listTitleLabel(pane, axis)) {
        label->setText(text);
        label->repaint();
    }
}

void YPlotPanel::setSecondaryLegendVisible(bool on)
{
    if (YContainer* pane = findContainer(secondaryPaneName))
        pane->setVisible(on);
}

bool YPlotPanel::isSecondaryLegendVisible() const
{
    const YContainer* pane = findContainer(secondaryPaneName);
    return pane && pane->isVisible();
}

void YPlotPanel::doLayout()
{
    const int unit = getUnitSize();
    const YRect client = getClientRect();
    const int legendHeight = isTitlebarVisible() ? 5 * unit : 5 * unit - titlebarHeight();
    const YRect plot = client.shrunk(YRect(3 * unit, legendHeight, unit, unit));
    const YRect previousPlot = getPlotRectangle();
    setPlotRectangle(plot);

    placeChild(*this, sliderName, {plot.right, plot.top, client.right, plot.bottom});
    applySliderZoom();
    layoutLegend(plot);
    layoutSecondaryLegend(previousPlot);
    styleCurves(Pane::Primary);
    styleCurves(Pane::Secondary);
}

void YPlotPanel::layoutLegend(const YRect& plot)
{
    YContainer* legend = findContainer(legendName);
    if (!legend)
        return;
    const int halfUnit = getUnitSize() / 2;
    legend->setBounds({plot.left, getClientRect().top + halfUnit, plot.right, plot.top - halfUnit});

    const YRect inside = legend->getClientRect();
    const int listsTop = inside.top + (isTitlebarVisible() ? titlebarHeight() : 0);
    if (YContainer* titles = findContainer(titlesPath)) {
        titles->setVisible(isTitlebarVisible());
        titles->setBounds({inside.left, inside.top, inside.right, listsTop});
    }
    placeChild(*legend, "scrollpane", {inside.left, listsTop, inside.right, inside.bottom});
    showScrollbar(scrollPane(Pane::Primary), getMaximumCurves() / 2 > pairsInView && isCurveClientScrollbarVisible());
}

void YPlotPanel::layoutSecondaryLegend(const YRect& previousPlot)
{
    const YRect plot = getPlotRectangle();
    placeChild(*this, secondaryPaneName, plot);
    if (YContainer* titles = findContainer(secondaryTitlesPath))
        titles->setVisible(isSecondaryTitlebarVisible());
    showScrollbar(scrollPane(Pane::Secondary), isSecCurveClientScrollbarVisible());

    YContainer* legend = findContainer(secondaryLegendPath);
    if (!legend || previousPlot.isEmpty() || plot.isEmpty())
        return;
    const QPointF place = legend->getLocation();
    legend->setLocation(roundToUnit(place.x() * plot.width() / previousPlot.width()),
                        roundToUnit(place.y() * plot.height() / previousPlot.height()));
}

void YPlotPanel::styleCurves(Pane pane)
{
    for (YCurveListPanel* list : lists(pane))
        list->setAutoColoring(isAutoColoring());

    const Palette& palette = getOption(YGraphOption::InvertColors) ? cColors2 : cColors1;
    for (int index = 0; const CurvePair& pair : pairs(pane)) {
        for (YCurve* curve : {pair.x, pair.y}) {
            if (!curve)
                continue;
            if (isAutoColoring())
                curve->setLineColor(palette[index % palette.size()]);
            curve->setImageIndex(index);
            curve->setBorder(false);
            curve->setGlyphVisible(getFlag(YGraphFlag::Glyphs));
        }
        if (pair.isComplete()) {
            pair.y->setLineColor(pair.x->getLineColor());
            pair.y->setLineWidth(pair.x->getLineWidth());
        }
        ++index;
    }
}

void YPlotPanel::copy(const YObject& other)
{
    YGraphPanel::copy(other);
    if (const auto* plot = dynamic_cast<const YPlotPanel*>(&other)) {
        m_plotSettings = plot->m_plotSettings;
        restoreActiveCurve(plot->getCurveList().indexOf(plot->m_activeCurve),
                           plot->getSecondaryCurveList().indexOf(plot->m_activeCurve));
    }
}

void YPlotPanel::Serialize(Archive& archive)
{
    setActiveCurveIndex(getCurveList().indexOf(m_activeCurve));
    int activeSecondaryIndex = getSecondaryCurveList().indexOf(m_activeCurve);
    YGraphPanel::Serialize(archive);

    PlotSettings& settings = m_plotSettings;
    const int schema = archive.ioSchema(WithNormLabel);
    if (schema >= WithRanges) {
        archive.io(settings.aperture.low, settings.aperture.high, settings.type);
        settings.zoomBase.x.serialize(archive);
        settings.zoomBase.y.serialize(archive);
        archive.io(settings.crossHair.rx(), settings.crossHair.ry());
    }
    if (schema >= WithLegendSwitches) {
        ioFlags(archive, {&settings.snapToGrid, &m_spareFlag, &settings.xDropZone, &settings.yDropZone,
                          &settings.secondaryScatter, &settings.primaryScatter, &settings.titlebarVisible,
                          &settings.scrollbarVisible, &m_secondaryTitlebarVisible, &m_secondaryScrollbarVisible,
                          &settings.secondaryMarkerSync});
    } else if (schema >= WithRanges) {
        ioFlags(archive, {&settings.snapToGrid, &m_spareFlag, &settings.xDropZone, &settings.yDropZone,
                          &settings.secondaryScatter, &settings.primaryScatter});
    }
    if (schema >= WithInterceptLabels) {
        ioAsYString(archive, settings.xInterceptLabel);
        ioAsYString(archive, settings.yInterceptLabel);
        archive.io(activeSecondaryIndex);
    }
    if (schema >= WithNormLabel)
        archive.io(settings.normLabel);
    restoreActiveCurve(getActiveCurveIndex(), activeSecondaryIndex);
}

} // namespace zek
