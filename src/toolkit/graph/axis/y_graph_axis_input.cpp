// How the axis answers the mouse, keys and commands.
#include "toolkit/components/widgets/controls/y_scrollbar.h"
#include "toolkit/graph/axis/y_graph_axis.h"
#include "toolkit/graph/frames/y_graph_frame.h"

namespace zek {
namespace {

constexpr int toolTipReach = 8;
/// A dragged marker stays this far inside the ends of the scale.
constexpr int dragMargin = 5;

struct MarkerKey {
    int key;
    YGraphAxis::Marker marker;
    int step;
};

constexpr MarkerKey markerKeys[] = {
    {YKey::Left, YGraphAxis::Marker::X, -1},
    {YKey::Right, YGraphAxis::Marker::X, 1},
    {YKey::Up, YGraphAxis::Marker::O, -1},
    {YKey::Down, YGraphAxis::Marker::O, 1},
};

/// 0 for a character that stands for none.
int commandOfLetter(int character)
{
    switch (QChar::toUpper(static_cast<char32_t>(character))) {
    case 'L':
        return YGraphAxis::ToggleLockStep;
    case 'X':
        return YGraphAxis::SetMarkerX;
    case 'O':
        return YGraphAxis::SetMarkerO;
    default:
        return 0;
    }
}

} // namespace

QString YGraphAxis::getTooltipText(QPoint point) const
{
    const std::pair<double, const char*> tips[] = {
        {m_markerX, "'X' Marker"}, {m_markerO, "'O' Marker"}, {m_trigger, "Trigger Time"}};
    for (const auto& [position, text] : tips) {
        if (std::abs(point.x() - m_plot.left - toLogicalX(position)) < toolTipReach)
            return text;
    }
    return YContainer::getTooltipText(point);
}

std::optional<YGraphAxis::Marker> YGraphAxis::markerAt(QPoint point) const
{
    const bool onX = markerRect(Marker::X).contains(point);
    const bool onO = markerRect(Marker::O).contains(point);
    // Where the cells overlap, the flag of O hangs to the right of its pole, on top of that of X.
    if (onO && (!onX || point.x() > m_plot.left + toLogicalX(m_markerO)))
        return Marker::O;
    return onX ? std::optional(Marker::X) : std::nullopt;
}

void YGraphAxis::mousePressed(YEvent& event)
{
    const auto [low, high] = getRange();
    if (leftArrowRect().contains(event.point())) {
        scrollTo(m_markerO < low ? m_markerO : m_markerX);
    } else if (rightArrowRect().contains(event.point())) {
        scrollTo(m_markerX > high ? m_markerX : m_markerO);
    } else if (const auto marker = markerAt(event.point())) {
        m_draggedMarker = marker;
        setCapture(this);
    } else {
        YContainer::mousePressed(event);
    }
}

void YGraphAxis::mouseDragged(YEvent& event)
{
    m_mouseDrag = true;
    if (m_draggedMarker)
        dragMarkerTo(std::max(m_plot.left + dragMargin, std::min(event.x, m_plot.right - dragMargin)));
    else
        YContainer::mouseDragged(event);
}

void YGraphAxis::dragMarkerTo(int x)
{
    YGraphFrame* const graphs = frame();
    if (!graphs)
        return;
    const bool starting = m_drag.hairs.empty();
    toggleHairs(*graphs);

    const double position = toRealX(x);
    const bool draggingX = m_draggedMarker == Marker::X;
    positionOf(*m_draggedMarker) = position;
    m_drag = {.movesX = draggingX || m_lockStep, .movesO = !draggingX || m_lockStep, .hairs = {position}};
    if (m_lockStep) {
        double& follower = draggingX ? m_markerO : m_markerX;
        follower = draggingX ? position + m_lockDistance : position - m_lockDistance;
        // A second inverting line in the same place would take the first away.
        if (toLogicalX(follower) != toLogicalX(position))
            m_drag.hairs.push_back(follower);
    }

    // The graphs are painted once, to take the dotted lines away; from then on only the hairs move.
    if (starting)
        graphs->invalidate();
    else
        toggleHairs(*graphs);
    graphs->queueMarkerUpdate();
    invalidate();
}

void YGraphAxis::toggleHairs(YGraphFrame& graphs) const
{
    for (const double position : m_drag.hairs)
        graphs.drawVertHair(position);
}

void YGraphAxis::mouseReleased(YEvent& event)
{
    m_mouseDrag = false;
    if (!m_draggedMarker) {
        YContainer::mouseReleased(event);
        return;
    }
    m_draggedMarker.reset();
    m_drag = {};
    releaseCapture(this);
    invalidate();

    const YPointer graphs(frame());
    actionEvent();
    if (graphs)
        graphs->actionEvent(YGraphAction::Update);
}

void YGraphAxis::mouseWheel(YEvent& event)
{
    YScrollbar* const bar = scrollbar();
    if (bar && bar->getSlider() && event.extra != 0) {
        const double distance = bar->getSlider()->getIncrementFor(event);
        bar->offsetAperture(event.extra > 0 ? -distance : distance);
    }
    YEvent moved = YEvent::command(PanControlId, event.window);
    moved.source = bar;
    actionEvent(moved);
}

bool YGraphAxis::processKeyEvent(YEvent& event)
{
    if (event.id == YEvent::Character) {
        if (runMarkerCommand(commandOfLetter(event.arg), event.x))
            return true;
    } else if (event.id == YEvent::KeyDown) {
        const auto* found = std::ranges::find(markerKeys, event.arg, &MarkerKey::key);
        if (found != std::end(markerKeys) && (found->marker == Marker::X ? isMarkerXEnabled() : isMarkerOEnabled())) {
            offsetMarker(found->marker, found->step);
            return true;
        }
    }
    return YContainer::processKeyEvent(event);
}

bool YGraphAxis::runMarkerCommand(int command, int x)
{
    switch (command) {
    case SetMarkerX:
        setMarkerXPosition(toRealX(x));
        return true;
    case SetMarkerO:
        setMarkerOPosition(toRealX(x));
        return true;
    case ToggleLockStep:
        toggleMarkerLockStep();
        return true;
    default:
        return false;
    }
}

bool YGraphAxis::onCommand(YEvent& event)
{
    if (runMarkerCommand(event.arg, event.x))
        return true;
    if (event.arg == PanControlId && dynamic_cast<YScrollbar*>(event.source) && event.isAction("release"))
        m_range.computeGrid(false);
    return YContainer::onCommand(event);
}

} // namespace zek
