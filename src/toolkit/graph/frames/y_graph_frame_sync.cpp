// How the graph frame keeps its graphs in step with the axis.
#include "toolkit/base/y_task.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {

bool YGraphFrame::getFlag(int bit) const
{
    const YGraphAxis* axis = getAxis();
    return axis && axis->getFlag(bit);
}

void YGraphFrame::setFlag(int bit, bool on)
{
    if (YGraphAxis* axis = getAxis()) {
        axis->setFlag(bit, on);
        syncronizeFlags();
        invalidate();
    }
}

void YGraphFrame::toggleGrids()
{
    runDisplayCommand(YGraphCommand::ToggleGrid);
}

void YGraphFrame::toggleTicks()
{
    runDisplayCommand(YGraphCommand::ToggleTicks);
}

void YGraphFrame::toggleGlyphs()
{
    runDisplayCommand(YGraphCommand::ToggleGlyphs);
}

void YGraphFrame::toggleXIntercept()
{
    runDisplayCommand(YGraphCommand::ToggleXIntercept);
}

void YGraphFrame::toggleYIntercept()
{
    runDisplayCommand(YGraphCommand::ToggleYIntercept);
}

void YGraphFrame::toggleMarkers()
{
    if (YGraphAxis* axis = getAxis()) {
        axis->setMarkersEnabled(!axis->isMarkerXEnabled() && !axis->isMarkerOEnabled());
        const Interval extents = findXExtents();
        axis->placeMissingMarkers(extents.isFinite() ? extents.low : axis->getRange().low);
    }
    markersSwitched();
}

void YGraphFrame::toggleTrigger()
{
    if (YGraphAxis* axis = getAxis()) {
        axis->setTriggerEnabled(!axis->isTriggerEnabled());
        axis->placeMissingTrigger();
    }
    markersSwitched();
}

void YGraphFrame::markersSwitched()
{
    syncronizeMarkers();
    invalidate();
    if (getAxis())
        updateMarkerLabels();
    else
        actionEvent(YGraphAction::Update);
}

void YGraphFrame::toggleMarkerLockStep()
{
    if (YGraphAxis* axis = getAxis())
        axis->toggleMarkerLockStep();
}

bool YGraphFrame::isMarkerLock() const
{
    const YGraphAxis* axis = getAxis();
    return axis && axis->isMarkerLock();
}

double YGraphFrame::getMarkerXPosition() const
{
    const YGraphAxis* axis = getAxis();
    return axis ? axis->getMarkerPositions().x : noValue;
}

double YGraphFrame::getMarkerOPosition() const
{
    const YGraphAxis* axis = getAxis();
    return axis ? axis->getMarkerPositions().o : noValue;
}

void YGraphFrame::setMarkerXPosition(double x)
{
    if (YGraphAxis* axis = getAxis()) {
        axis->setMarkerXPosition(x);
        markersSwitched();
    }
}

void YGraphFrame::setMarkerOPosition(double x)
{
    if (YGraphAxis* axis = getAxis()) {
        axis->setMarkerOPosition(x);
        markersSwitched();
    }
}

void YGraphFrame::focusMarkerX()
{
    if (YGraphAxis* axis = getAxis())
        axis->focusMarkerX();
}

void YGraphFrame::focusMarkerO()
{
    if (YGraphAxis* axis = getAxis())
        axis->focusMarkerO();
}

void YGraphFrame::focusMarkerT()
{
    if (YGraphAxis* axis = getAxis())
        axis->focusMarkerT();
}

void YGraphFrame::drawVertHair(double x)
{
    for (YGraphPanel* graph : getGraphList())
        graph->drawVertHair(x);
}

MarkerDrag YGraphFrame::getMarkerDrag() const
{
    // Asked while painting, where a missing axis is no error.
    const auto* axis = find<YGraphAxis>("footer.axis");
    return axis ? axis->getMarkerDrag() : MarkerDrag();
}

void YGraphFrame::queueMarkerUpdate()
{
    YTask::addTask(m_markerTask.get());
}

void YGraphFrame::updateMarkerLabels()
{
    YGraphAxis* const axis = getAxis();
    if (!axis)
        return;
    axis->updateMarkerLabels();
    for (YGraphPanel* graph : getGraphList())
        graph->updateMarkerLabels();
    actionEvent(YGraphAction::Update);
}

void YGraphFrame::updateOffsetControls()
{
    for (YGraphPanel* graph : getGraphList())
        graph->updateOffsetControl();
    actionEvent(YGraphAction::Update);
}

Interval YGraphFrame::findXExtents() const
{
    Interval extents;
    for (const YGraphPanel* graph : getGraphList())
        extents.unite(graph->findXExtents());
    return extents;
}

Interval YGraphFrame::getXRange() const
{
    const YGraphAxis* axis = getAxis();
    return axis ? axis->getRange() : Interval();
}

bool YGraphFrame::setXRange(double low, double high)
{
    YGraphAxis* const axis = getAxis();
    if (!axis || !axis->setRange(low, high))
        return false;
    syncronizeRanges();
    showApertureOnScrollbar();
    return true;
}

bool YGraphFrame::setAperture(double start, double width)
{
    YGraphAxis* const axis = getAxis();
    const Interval extents = findXExtents();
    if (!axis || !extents.isFinite())
        return false;

    YRange& range = axis->range();
    range.setLimits(extents.low + std::max(start, 0.0) * extents.width(),
                    extents.low + std::min(start + width, 1.0) * extents.width());
    range.computeGrid(axis->isSnapToGrid());
    if (axis->isSnapToGrid())
        range.snapToGrid();
    return true;
}

std::optional<YGraphFrame::Aperture> YGraphFrame::getAperture() const
{
    const YGraphAxis* axis = getAxis();
    const Interval extents = findXExtents();
    if (!axis || !extents.isFinite())
        return std::nullopt;
    if (extents.width() <= 0.0)
        return Aperture();
    const Interval limits = axis->getRange();
    return Aperture{(limits.low - extents.low) / extents.width(), limits.width() / extents.width()};
}

void YGraphFrame::setPanControl(double start, double width)
{
    if (YGraphAxis* axis = getAxis())
        axis->setPanControl(start, width);
}

void YGraphFrame::showApertureOnScrollbar()
{
    if (const auto aperture = getAperture())
        getAxis()->updateScrollbar(aperture->start, aperture->width);
}

void YGraphFrame::panDisplay(double step)
{
    constexpr double widthWithoutAperture = 0.1;
    const YGraphAxis* axis = getAxis();
    const auto thumb = axis ? axis->getAperture() : std::nullopt;
    if (!thumb)
        return;
    const auto [position, aperture] = *thumb;
    if (aperture > 0.0)
        setPanControl(std::min(std::max(position + aperture * step, 0.0), 1.0 - aperture), aperture);
    else
        setPanControl(position + step * widthWithoutAperture, aperture);
}

void YGraphFrame::resetZoomX()
{
    YGraphAxis* const axis = getAxis();
    if (!axis || !axis->range().fit(findXExtents()))
        return;
    axis->updateStatusLabels();
    axis->updateScrollbar(0.0, 1.0);
    syncronizeRanges();
    invalidate();
}

void YGraphFrame::syncronizeFlags()
{
    if (const YGraphAxis* axis = getAxis()) {
        for (YGraphPanel* graph : getGraphList())
            graph->setFlags(axis->getFlags());
    }
}

void YGraphFrame::syncronizeMarkers()
{
    const YGraphAxis* axis = getAxis();
    if (!axis)
        return;
    const auto [x, o] = axis->getMarkerPositions();
    for (YGraphPanel* graph : getGraphList()) {
        graph->setMarkerXPosition(x);
        graph->setMarkerOPosition(o);
        graph->setTriggerPosition(axis->getTriggerPosition());
        graph->setMarkerXEnabled(axis->isMarkerXEnabled());
        graph->setMarkerOEnabled(axis->isMarkerOEnabled());
        graph->setTriggerEnabled(axis->isTriggerEnabled());
    }
}

void YGraphFrame::syncronizeRanges(const YGraphPanel* leader)
{
    YGraphAxis* const axis = getAxis();
    if (!axis)
        return;
    if (leader)
        axis->range() = leader->xRange();
    for (YGraphPanel* graph : getGraphList())
        graph->xRange() = axis->range();
}

void YGraphFrame::syncronizeGraphs(const YGraphPanel* leader)
{
    if (YGraphAxis* axis = getAxis()) {
        syncronizeRanges(leader);
        if (const auto aperture = getAperture())
            setPanControl(aperture->start, aperture->width);
        axis->updateStatusLabels();
        invalidate();
    }
    syncronizeFlags();
    updateMarkerLabels();
    updateOffsetControls();
}

} // namespace zek
