// The graph's keys, commands, mouse handling and readouts under the pointer.
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "toolkit/base/values/y_double.h"
#include "toolkit/components/widgets/controls/y_spin_control.h"
#include "toolkit/graph/frames/y_frame.h"
#include "toolkit/graph/panels/y_graph_host.h"
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

constexpr int leastReadoutDigits = 2;

struct CommandKey {
    char letter;
    int command;
};

constexpr std::array<CommandKey, 7> commandKeys{{
    {'+', YGraphCommand::ZoomIn},
    {'-', YGraphCommand::ZoomOut},
    {'P', YGraphCommand::UndoZoom},
    {'N', YGraphCommand::RedoZoom},
    {'X', YGraphCommand::ResetX},
    {'Y', YGraphCommand::ResetY},
    {'O', YGraphCommand::ToggleOffsetControl},
}};

} // namespace

bool YGraphPanel::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::Character && runCharacter(event.arg))
        return true;
    if (event.id == YEvent::KeyDown && (event.arg == YKey::Tab || event.arg == YKey::Space)) {
        activateNextCurve();
        return true;
    }
    return YPanel::processKeyEvent(event);
}

bool YGraphPanel::runCharacter(int character)
{
    const auto capital = static_cast<int>(QChar::toUpper(character));
    if (const auto key = std::ranges::find(commandKeys, capital, &CommandKey::letter); key != commandKeys.end())
        return runCommand(key->command);

    if (capital == 'C') {
        setCrossHairEnabled(!isCrossHairEnabled());
    } else if (capital == 'R') {
        resetZoomX();
        resetZoomY();
        sendZoomChanged();
    } else if (character == 'A') {
        setAnnotationPaneActive(!isAnnotationPaneActive());
    } else if (character == 'a') {
        setAnnotationPaneVisible(!isAnnotationPaneVisible());
        invalidate();
    } else {
        return false;
    }
    return true;
}

bool YGraphPanel::onCommand(YEvent& event)
{
    if (event.arg != 0)
        return runCommand(event.arg) || YPanel::onCommand(event);

    const YPointer self(this);
    const auto* control = dynamic_cast<YSpinControl*>(event.source);
    if (auto* curve = dynamic_cast<YCurve*>(event.source))
        onCurveAction(*curve, event);
    else if (control && event.isAction(YGraphAction::Update))
        onOffsetChanged(*control);
    return !self || YPanel::onCommand(event);
}

bool YGraphPanel::runCommand(int command)
{
    switch (command) {
    case YGraphCommand::ResetX:
    case YGraphCommand::FitX:
        resetZoomX();
        sendZoomChanged();
        return true;
    case YGraphCommand::ResetY:
    case YGraphCommand::FitY:
        resetZoomY();
        return true;
    case YGraphCommand::UndoZoom:
    case YGraphCommand::RedoZoom:
        if (!(command == YGraphCommand::UndoZoom ? undoZoom() : redoZoom()))
            prompts::beep();
        return true;
    case YGraphCommand::ToggleOffsetControl:
        setOffsetEnabled(!isOffsetEnabled());
        return true;
    case YGraphCommand::ZoomIn:
        zoomIn();
        return true;
    case YGraphCommand::ZoomOut:
        zoomOut();
        return true;
    case YGraphCommand::CopyVisibleData:
        copyVisibleData();
        return true;
    case YGraphCommand::CopyAllData:
        copyEntireData();
        return true;
    case YGraphCommand::PasteData:
        pasteClipboardData();
        return true;
    default:
        return false;
    }
}

void YGraphPanel::onCurveAction(YCurve& curve, const YEvent& event)
{
    if (event.isAction(YGraphAction::Update) || event.isAction(YGraphAction::ColorChange)) {
        invalidate();
    } else if (event.isAction(YGraphAction::UpdateScale) || event.isAction(YGraphAction::UpdateOffset)) {
        updateMarkerLabels();
    } else if (event.isAction(YGraphAction::Modified)) {
        refreshReadouts();
        invalidate();
        actionEvent(YGraphAction::Modified);
    } else if (event.isAction(YGraphAction::Activate)) {
        setActiveCurve(&curve);
        refreshReadouts();
        actionEvent(YGraphAction::Activate);
    } else if (event.isAction(YGraphAction::ClipRange)) {
        curve.copyData(xRange().getMinimum(), xRange().getMaximum());
    } else if (event.isAction(YGraphAction::ClipAll)) {
        const Interval extents = curve.getXExtents();
        curve.copyData(extents.low, extents.high);
    }
}

void YGraphPanel::onOffsetChanged(const YSpinControl& control)
{
    YCurve* curve = getActiveCurve();
    // The control also fires when it is merely refreshed.
    if (!curve || curve->getXOffset() == control.getValue())
        return;
    curve->setModified(true);
    curve->setXOffset(control.getValue());
}

void YGraphPanel::sendOwnCommand(int command)
{
    YEvent event(YEvent::Command, command);
    onCommand(event);
}

void YGraphPanel::removeGraph()
{
    sendOwnCommand(YCommand::Cut);
}

void YGraphPanel::raiseGraph()
{
    sendOwnCommand(YCommand::SendBackward);
}

void YGraphPanel::lowerGraph()
{
    sendOwnCommand(YCommand::BringForward);
}

void YGraphPanel::focusGained()
{
    actionEvent(YGraphAction::Activate);
}

void YGraphPanel::mouseWheel(YEvent& event)
{
    if (getStack())
        getFrame()->mouseWheel(event);
}

void YGraphPanel::mousePressed(YEvent& event)
{
    if (m_plot.contains(event.point())) {
        if (isCrossHairEnabled())
            moveCrossHair(event.point());
        else
            m_tracker = getTrackerFor(event);
        m_band = {event.point(), QSize(0, 0)};
    }
    if (m_crossHair || m_tracker != Tracker::None)
        setCapture(this);
    else
        YPanel::mousePressed(event);
}

void YGraphPanel::mouseDragged(YEvent& event)
{
    if (m_crossHair) {
        if (m_plot.contains(event.point()))
            moveCrossHair(event.point());
    } else if (m_tracker != Tracker::None) {
        m_band.right = event.x;
        m_band.bottom = event.y;
        invalidate();
    } else {
        YPanel::mouseDragged(event);
    }
}

void YGraphPanel::mouseReleased(YEvent& event)
{
    const YPointer self(this);
    const Tracker tracker = std::exchange(m_tracker, Tracker::None);
    if (std::exchange(m_crossHair, std::nullopt) || tracker != Tracker::None) {
        releaseCapture();
        invalidate();
    }
    if (tracker != Tracker::None) {
        zoomToBand(tracker, m_band);
        setFocus(self);
    }

    if (YGraphStack* stack = self ? getStack() : nullptr)
        stack->focusGraph(this);
    if (self)
        actionEvent(YGraphAction::UpdateTrigger);
    if (self)
        YPanel::mouseReleased(event);
}

void YGraphPanel::setCrossHairEnabled(bool on)
{
    m_settings.crossHairEnabled = on;
    m_crossHair.reset();
    m_tracker = Tracker::None;
    invalidate();
}

void YGraphPanel::moveCrossHair(QPoint point)
{
    m_crossHair = isMeasuringEnabled() ? calculateCrosshair(point) : point;
    invalidate();
}

QPoint YGraphPanel::calculateCrosshair(QPoint point) const
{
    const YCurve* curve = getActiveCurve();
    const int index = curve && m_plot.contains(point) ? curve->findIndex(toRealX(point.x())) : -1;
    const double value = index >= 0 ? curve->getRecord()->getValueAt(index) : noValue;
    if (!std::isfinite(value))
        return {};
    return m_plot.topLeft() + QPoint(toLogicalX(curve->getXData().at(index)), toLogicalY(value));
}

QString YGraphPanel::getReadout(double value, const YRange& range, bool isX) const
{
    const auto [low, high] = range.getLimits();
    if (isManualPrecision())
        return toLabelFixed(value, getManualPrecision(), low, high, isX);
    return toLabel(value, std::max(range.getPrecision() + 1, leastReadoutDigits), low, high, isX);
}

QString YGraphPanel::getCrossHairXText(QPoint point) const
{
    return getXLabel() + ": " + getReadout(toRealX(point.x()), xRange(), true);
}

QString YGraphPanel::getCrossHairYText(QPoint point) const
{
    return getYLabel() + ": " + getReadout(toRealY(point.y()), yRange(), false);
}

QString YGraphPanel::getCrossHairText(QPoint point) const
{
    return getCrossHairXText(point) + u' ' + getCrossHairYText(point);
}

QString YGraphPanel::getTooltipValue(const YCurve& /*curve*/, double value) const
{
    if (isManualPrecision())
        return QString::number(value, 'f', getManualPrecision());
    return YDouble::toLabel(value, std::max(yRange().getPrecision(), leastReadoutDigits));
}

QString YGraphPanel::getTooltipText(QPoint point) const
{
    if (!m_plot.contains(point) || isCrossHairEnabled() || !isToolTipEnabled())
        return YPanel::getTooltipText(point);

    const double x = toRealX(point.x());
    QString text = "x:\t";
    text += isManualPrecision() ? YDouble::toLabelFixed(x, getManualPrecision())
                                : YDouble::toLabel(x, std::max(xRange().getPrecision(), leastReadoutDigits));
    const YVector<YCurve> curves = getCurveList();
    for (int index = 0; index < curves.size(); ++index) {
        const YRecordProducer* record = curves[index]->getRecord();
        const double value = record ? record->getValueAt(record->findIndex(x)) : noValue;
        if (!std::isnan(value))
            text += format("\ny%d:\t%s", index + 1, getTooltipValue(*curves[index], value));
    }
    return text;
}

} // namespace zek
