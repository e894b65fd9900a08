// The graph canvas: the two markers and the trigger marker.
#include "platform/core/text.h"
#include "record_info/brevet.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "viewer/common/graph_canvas.h"
#include "viewer/shell/traces/zek_record.h"

namespace zek::sarvex {

bool GraphCanvas::hasCalendarAxis() const
{
    const YGraphFrame* frame = graphFrame();
    return frame && frame->getMode() == YGraphFrame::TimeOfDayMode;
}

void GraphCanvas::ToggleMarkers()
{
    if (YGraphFrame* frame = graphFrame())
        frame->toggleMarkers();
}

bool GraphCanvas::AreMarkersShown() const
{
    return isShown(YGraphFlag::MarkerX);
}

GraphCanvas::Markers GraphCanvas::GetMarkerPositions() const
{
    const YGraphFrame* frame = graphFrame();
    return frame ? Markers{frame->getMarkerXPosition(), frame->getMarkerOPosition()} : Markers();
}

void GraphCanvas::SetMarkerXPosition(double x)
{
    if (YGraphFrame* frame = graphFrame())
        frame->setMarkerXPosition(x);
}

void GraphCanvas::SetMarkerOPosition(double x)
{
    if (YGraphFrame* frame = graphFrame())
        frame->setMarkerOPosition(x);
}

void GraphCanvas::PlaceMarkersAt(QPoint point)
{
    const YGraphAxis* scale = axis();
    if (!scale)
        return;
    const QPoint onAxis = point - scale->getLocationOnCanvas();
    if (onAxis.x() < 0 || onAxis.y() <= 0)
        return;
    const double x = scale->toRealX(onAxis.x());
    SetMarkerXPosition(x);
    SetMarkerOPosition(x);
}

void GraphCanvas::sendKeyToAxis(int key)
{
    // A key that the axis does not take would climb to the frame, and pan.
    if (YGraphAxis* scale = axis(); scale && AreMarkersShown())
        scale->sendEvent(YEvent(YEvent::KeyDown, key));
}

void GraphCanvas::MoveMarkerXLeft()
{
    sendKeyToAxis(YKey::Left);
}

void GraphCanvas::MoveMarkerXRight()
{
    sendKeyToAxis(YKey::Right);
}

void GraphCanvas::MoveMarkerOLeft()
{
    sendKeyToAxis(YKey::Up);
}

void GraphCanvas::MoveMarkerORight()
{
    sendKeyToAxis(YKey::Down);
}

bool GraphCanvas::IsMarkerLock() const
{
    const YGraphFrame* frame = graphFrame();
    return frame && frame->isMarkerLock();
}

void GraphCanvas::ToggleMarkerLock()
{
    if (YGraphFrame* frame = graphFrame()) {
        frame->toggleMarkerLockStep();
        frame->invalidate();
    }
}

void GraphCanvas::ShowTriggerMarker(bool on)
{
    if (YGraphFrame* frame = graphFrame()) {
        frame->setFlag(YGraphFlag::Trigger, on);
        UpdateTriggerMarker();
        frame->updateMarkerLabels();
    }
}

bool GraphCanvas::IsTriggerEnabled() const
{
    return isShown(YGraphFlag::Trigger);
}

void GraphCanvas::activateTrace(CChannel& trace)
{
    if (auto* graph = dynamic_cast<YGraphPanel*>(trace.getParent()); GetGraphList().contains(graph)) {
        graph->setActiveCurve(&trace);
        graphFrame()->focusGraph(graph);
    }
}

void GraphCanvas::UpdateTriggerMarker()
{
    if (!IsTriggerEnabled())
        return;

    const YCurve* trace = GetActiveTrace();
    const CBrevet* record = recordOf(trace);
    double position = trace ? trace->getXOffset() : 0;
    if (record && record->hasStampedTrigger())
        position += record->GetTriggerInstant().value_or(0);
    QString toolTip = format("Trigger Time = %5.4f", position);

    // A trend has no trigger, nor has a calendar a record whose trigger is only its times' origin: the marker shows
    // where it begins.
    const ZEKRecord* channel = producerOf(trace);
    if (record && !record->hasStampedTrigger() &&
        (hasCalendarAxis() || record->isChannelTypeVORANTrend(channel->GetChannelType()))) {
        if (const SampleArray times = channel->getXData(); !times.isEmpty())
            position = times.at(0);
        const QString start = firstSampleTimeOf(trace);
        toolTip = start.isEmpty() ? record->GetTriggerTime() : start;
    }

    axis()->setTriggerPosition(position);
    axis()->setTooltipText(toolTip);
    axis()->updateMarkerLabels();
    graphFrame()->invalidate();
}

} // namespace zek::sarvex
