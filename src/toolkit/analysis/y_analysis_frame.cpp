#include "toolkit/analysis/y_analysis_frame.h"

#include "toolkit/base/y_task.h"
#include "toolkit/components/layouts/y_border_layout.h"
#include "toolkit/components/layouts/y_grid_bag_layout.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/components/widgets/passive_parts.h"
#include "toolkit/components/widgets/widget_support.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "toolkit/graph/transforms/nfft.h"

namespace zek {
namespace {

/// Moves the axis's unit from its left to below it, as the legend lies above the graph and the left margin is narrow.
void rebuildFooter(YContainer& footer)
{
    std::unique_ptr<YComponent> axis = footer.remove(footer.findContainer("axis"));
    std::unique_ptr<YComponent> readouts = footer.remove(footer.findContainer("cn3"));
    YContainer* unitColumn = footer.findContainer("cn1");
    unitColumn->removeAll();
    unitColumn->add(makePassiveLabel({}));
    std::unique_ptr<YComponent> unitName = footer.remove(unitColumn);

    const int unit = YComponent::getUnitSize();
    footer.setLayout(std::make_unique<YBorderLayout>(3 * unit / 2, 0, 4 * unit, 3 * unit / 2));
    footer.add(std::move(unitName), "South");
    footer.add(std::move(axis), "Center");
    footer.add(std::move(readouts), "East");
}

std::unique_ptr<YGraphFrame> makeGraphFrame(int maximumCurves)
{
    const int unit = YComponent::getUnitSize();
    auto frame = std::make_unique<YGraphFrame>(false, true);
    frame->setLayout(std::make_unique<YBorderLayout>(0, unit, 0, 4 * unit));
    frame->setLeftMargin(3 * unit);
    frame->setRightMargin(11 * unit / 2);
    frame->create();
    frame->setName("frame");
    frame->setTitle({});
    frame->setMaximumGraphs(1);
    frame->setEnabled(false);
    frame->find<YLabel>("header")->setBorder(false);
    for (YPanel* part : frame->getComponentsOf<YPanel>())
        part->setBorder(false);
    rebuildFooter(*frame->getFooter());

    YGraphPanel* graph = frame->addAnalogGraph();
    graph->setBorder(false);
    graph->setOffsetLocation(YGraphPanel::OffsetOnRight);
    graph->setMaximumCurves(maximumCurves);
    graph->setLegendMode(YGraphPanel::LegendOnTop);
    return frame;
}

} // namespace

class YAnalysisFrame::Task : public YTask {
public:
    explicit Task(YAnalysisFrame& frame) : m_frame(frame) {}

    bool execute() override
    {
        m_frame.analyse();
        m_frame.invalidate();
        return true;
    }

private:
    YAnalysisFrame& m_frame;
};

YAnalysisFrame::YAnalysisFrame(int maximumCurves)
    : m_maximumCurves(maximumCurves), m_transform(std::make_unique<NFFT>()), m_task(std::make_unique<Task>(*this))
{
    setStretch(AllPads);
    setSize(gridSize(31, 33));
}

YAnalysisFrame::~YAnalysisFrame() = default;

YPanel* YAnalysisFrame::createParts(const QString& name, const QString& title)
{
    setName(name);
    setBorder(false);
    setLayout(std::make_unique<YBorderLayout>(0, getUnitSize(), 0, getUnitSize()));
    add(makeHeaderLabel(title), "North");
    YPanel* client = add(makePassivePanel("client", std::make_unique<YGridBagLayout>()), "Center");
    client->add(makeGraphFrame(m_maximumCurves), "0, 0, 100, 55");
    add(makePassivePanel("footer"), "South");
    return client;
}

YGraphFrame* YAnalysisFrame::getGraphFrame() const
{
    const YContainer* client = findContainer("client");
    YGraphFrame* frame = client ? client->getComponentsOf<YGraphFrame>()[0] : nullptr;
    if (!frame)
        throwError("Unable to find graph frame.");
    return frame;
}

void YAnalysisFrame::setDataTransform(std::unique_ptr<YDataTransformExt> transform)
{
    m_transform = transform ? std::move(transform) : std::make_unique<NFFT>();
}

bool YAnalysisFrame::areMarkersShown() const
{
    return getAxis() && getAxis()->isMarkersEnabled();
}

void YAnalysisFrame::updateTransform()
{
    const bool wereActive = std::exchange(m_markersActive, areMarkersShown());
    if (wereActive || m_markersActive)
        queueAnalysis();
}

void YAnalysisFrame::queueAnalysis()
{
    YTask::addTask(m_task.get());
}

void YAnalysisFrame::analyse()
{
    const YGraphAxis* axis = getAxis();
    if (!axis || (axis->isMouseDrag() && !isCalcOnDrag()))
        return;
    const auto [x, o] = axis->getMarkerPositions();
    setRegionBounds(x, o);
    showResults();
}

RecordList YAnalysisFrame::transformWindow(const YVector<YCurve>& curves, bool inBins, bool perUnit)
{
    RecordList results;
    if (!m_region.isFinite() || m_region.width() == 0.0)
        return results;
    const auto [start, end] = std::minmax(m_region.low, m_region.high);
    m_baseFrequency = 1.0 / (end - start);
    if (m_markersActive) {
        m_transform->transform(curves, results, start, end, inBins, perUnit);
        // The title says why a curve has no result, until a window gives one again.
        if (const QString& remark = m_transform->remark(); !remark.isEmpty() || m_showsRemark) {
            getGraphFrame()->setTitle(remark);
            m_showsRemark = !remark.isEmpty();
        }
    }
    return results;
}

bool YAnalysisFrame::addCurve(YCurve* curve)
{
    YGraphPanel* graph = getGraphFrame()->getGraphList()[0];
    if (!graph || graph->isAtMaximum() || !graph->addCurve(curve))
        return false;
    updateTransform();
    return true;
}

YVector<YCurve> YAnalysisFrame::getCurveList() const
{
    return getGraphFrame()->getCurveList();
}

YCurve* YAnalysisFrame::getActiveCurve() const
{
    const YGraphPanel* graph = getGraphFrame()->getGraphList()[0];
    return graph ? graph->getActiveCurve() : nullptr;
}

void YAnalysisFrame::toggleAutoColoring()
{
    if (YGraphPanel* graph = getGraphFrame()->getActiveGraph())
        graph->setAutoColoring(!graph->isAutoColoring());
}

bool YAnalysisFrame::isAutoColoring() const
{
    const YGraphPanel* graph = getGraphFrame()->getActiveGraph();
    return graph && graph->isAutoColoring();
}

YGraphAxis* YAnalysisFrame::getAxis() const
{
    return getGraphFrame()->getAxis();
}

void YAnalysisFrame::setGraphFrameTitle(const QString& text)
{
    m_showsRemark = false;
    getGraphFrame()->setTitle(text);
}

QString YAnalysisFrame::getGraphFrameTitle() const
{
    return getGraphFrame()->getTitle();
}

void YAnalysisFrame::toggleMarkers()
{
    getGraphFrame()->toggleMarkers();
}

void YAnalysisFrame::toggleMarkerLockStep()
{
    getGraphFrame()->toggleMarkerLockStep();
}

bool YAnalysisFrame::isMarkerLock() const
{
    return getGraphFrame()->isMarkerLock();
}

void YAnalysisFrame::setMarkerXPosition(double x)
{
    getGraphFrame()->setMarkerXPosition(x);
}

double YAnalysisFrame::getMarkerXPosition() const
{
    return getGraphFrame()->getMarkerXPosition();
}

void YAnalysisFrame::setMarkerOPosition(double x)
{
    getGraphFrame()->setMarkerOPosition(x);
}

double YAnalysisFrame::getMarkerOPosition() const
{
    return getGraphFrame()->getMarkerOPosition();
}

void YAnalysisFrame::setPanControl(double start, double width)
{
    getGraphFrame()->setPanControl(start, width);
}

bool YAnalysisFrame::setAperture(double start, double width)
{
    return getGraphFrame()->setAperture(start, width);
}

std::optional<YGraphFrame::Aperture> YAnalysisFrame::getAperture() const
{
    return getGraphFrame()->getAperture();
}

void YAnalysisFrame::enableManualPrecision(bool on)
{
    getGraphFrame()->enableManualPrecision(on);
}

bool YAnalysisFrame::isManualPrecision() const
{
    return getGraphFrame()->isManualPrecision();
}

void YAnalysisFrame::setManualPrecision(int digits)
{
    getGraphFrame()->setManualPrecision(digits);
}

int YAnalysisFrame::getManualPrecision() const
{
    return getGraphFrame()->getManualPrecision();
}

QSize YAnalysisFrame::getMinimumSize() const
{
    return gridSize(16, 16);
}

QSize YAnalysisFrame::getMaximumSize() const
{
    return gridSize(250, 250);
}

void YAnalysisFrame::doLayout()
{
    YPanel::doLayout();
    if (getComponentCount() > 0)
        queueAnalysis();
}

bool YAnalysisFrame::onCommand(YEvent& event)
{
    const bool fromSpin = dynamic_cast<YSpinControl*>(event.source) != nullptr;
    const bool fromGraphs = dynamic_cast<YGraphFrame*>(event.source) != nullptr;
    if (event.arg == 0 && (fromSpin || fromGraphs) && event.isAction(YGraphAction::Update)) {
        updateTransform();
        return true;
    }
    return (event.arg == 0 && fromSpin) || YPanel::onCommand(event);
}

void YAnalysisFrame::copy(const YObject& other)
{
    YPanel::copy(other);
    if (const auto* frame = dynamic_cast<const YAnalysisFrame*>(&other)) {
        m_region = frame->m_region;
        m_markersActive = frame->m_markersActive;
        m_maximumCurves = frame->m_maximumCurves;
    }
}

void YAnalysisFrame::serializeRegion(Archive& archive)
{
    archive.io(m_region.low, m_region.high);
    bool calcOnDrag = isCalcOnDrag();
    ioFlags(archive, {&m_markersActive, &calcOnDrag});
    setCalcOnDrag(calcOnDrag);
}

} // namespace zek
