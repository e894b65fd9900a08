// The plot's curve lists, their pairs and the active pair.
#include "toolkit/components/core/y_layout_batch.h"
#include "toolkit/components/widgets/scrolling/y_scroll_pane.h"
#include "toolkit/plot/y_plot_panel.h"

namespace zek {

YVector<YCurveListPanel> YPlotPanel::lists(Pane pane) const
{
    const YScrollPane* scroller = scrollPane(pane);
    const auto* client = scroller ? dynamic_cast<YContainer*>(scroller->getViewportView()) : nullptr;
    return client ? client->getComponentsOf<YCurveListPanel>() : YVector<YCurveListPanel>();
}

YCurveListPanel* YPlotPanel::list(Pane pane, Axis axis) const
{
    const QString name = axis == Axis::X ? "xlist" : "ylist";
    const YVector<YCurveListPanel> candidates = lists(pane);
    const auto found = std::ranges::find(candidates, name, &YComponent::getName);
    return found == candidates.end() ? nullptr : *found;
}

YVector<YCurve> YPlotPanel::curves(Pane pane, Axis axis) const
{
    const YCurveListPanel* panel = list(pane, axis);
    return panel ? panel->getCurveList() : YVector<YCurve>();
}

std::vector<YPlotPanel::CurvePair> YPlotPanel::pairs(Pane pane) const
{
    const YVector<YCurve> xCurves = curves(pane, Axis::X);
    const YVector<YCurve> yCurves = curves(pane, Axis::Y);
    std::vector<CurvePair> all;
    for (int index = 0; index < std::max(xCurves.size(), yCurves.size()); ++index)
        all.push_back({xCurves[index], yCurves[index]});
    return all;
}

YVector<YCurve> YPlotPanel::interleaved(Pane pane) const
{
    YVector<YCurve> all;
    for (const CurvePair& pair : pairs(pane)) {
        for (YCurve* curve : {pair.x, pair.y}) {
            if (curve)
                all.addElement(curve);
        }
    }
    return all;
}

YPlotPanel::CurvePair YPlotPanel::pairOf(Pane pane, const YCurve* curve) const
{
    for (const CurvePair& pair : pairs(pane)) {
        if (curve && (pair.x == curve || pair.y == curve))
            return pair;
    }
    return {};
}

bool YPlotPanel::hasRoom(Axis axis) const
{
    return curves(Pane::Primary, axis).size() < getMaximumCurves() / 2;
}

bool YPlotPanel::canContain(const YComponent& component) const
{
    return dynamic_cast<const YCurve*>(&component) && getXAxisList() && getYAxisList() &&
           (hasRoom(Axis::X) || hasRoom(Axis::Y));
}

YContainer* YPlotPanel::componentPasting(YComponent* component)
{
    if (!component || !canContain(*component))
        return nullptr;
    const Axis dropped = isYDropZone() ? Axis::Y : Axis::X;
    if (isXDropZone() != isYDropZone() && hasRoom(dropped))
        return list(Pane::Primary, dropped);
    return getXAxisCurveList().size() > getYAxisCurveList().size() ? getYAxisList() : getXAxisList();
}

bool YPlotPanel::addCurve(YCurve* curve)
{
    YContainer* target = isDescendent(curve) ? nullptr : componentPasting(curve);
    if (target)
        target->add(curve);
    return target != nullptr;
}

YContainer* YPlotPanel::getSecondaryCurveContainer(const YComponent* component) const
{
    YCurveListPanel* xList = getSecondaryXAxisList();
    YCurveListPanel* yList = getSecondaryYAxisList();
    if (!dynamic_cast<const YCurve*>(component) || !xList || !yList)
        return nullptr;
    return xList->getComponentCount() > yList->getComponentCount() ? yList : xList;
}

void YPlotPanel::setMaximumPrimaryCurvePairs(int count)
{
    if (getXAxisList() && getYAxisList()) {
        getXAxisList()->setMaximumItems(count);
        getYAxisList()->setMaximumItems(count);
    }
}

int YPlotPanel::getMaximumPrimaryCurvePairs() const
{
    if (!getXAxisList() || !getYAxisList())
        return 0;
    return std::min(getXAxisList()->getMaximumItems(), getYAxisList()->getMaximumItems());
}

void YPlotPanel::swapPairOf(YCurve* curve, Axis from)
{
    const CurvePair pair = pairOf(Pane::Primary, curve);
    if (!pair.isComplete() || curve != (from == Axis::X ? pair.x : pair.y))
        return;
    getXAxisList()->exchange(*pair.x, *getYAxisList(), *pair.y);
    curvesChanged();
}

YCurve* YPlotPanel::getActiveCurve() const
{
    return m_activeCurve;
}

void YPlotPanel::setActiveCurve(YCurve* curve)
{
    if (!pairOf(Pane::Primary, curve).isComplete() && !pairOf(Pane::Secondary, curve).isComplete())
        return;
    m_activeCurve = curve;
    checkActivePair();
    actionEvent(YGraphAction::Update);
}

void YPlotPanel::restoreActiveCurve(int primaryIndex, int secondaryIndex)
{
    YCurve* primary = getCurveList()[primaryIndex];
    m_activeCurve = primary ? primary : getSecondaryCurveList()[secondaryIndex];
}

void YPlotPanel::checkActivePair()
{
    for (const Pane pane : {Pane::Primary, Pane::Secondary}) {
        const CurvePair active = activePair(pane);
        for (YCurve* curve : interleaved(pane)) {
            const bool checked = curve == active.x || curve == active.y;
            if (checked != curve->isChecked()) {
                curve->setChecked(checked);
                curve->invalidate();
            }
        }
    }
}

void YPlotPanel::focusCurve(YCurve* curve)
{
    setActiveCurve(curve);
    if (isCurveClientScrollbarVisible())
        scrollToActivePair(Pane::Primary);
    if (isSecCurveClientScrollbarVisible())
        scrollToActivePair(Pane::Secondary);
    invalidate();
}

void YPlotPanel::scrollToActivePair(Pane pane)
{
    const auto count = static_cast<double>(pairs(pane).size());
    if (count == 0)
        return;
    const int activeRow = interleaved(pane).indexOf(m_activeCurve) / 2;
    scrollPane(pane)->setVerticalScrollbarPosition(1.0 - (activeRow + 1) / count);
}

bool YPlotPanel::focusNextPair()
{
    if (!getXAxisList() || !getYAxisList())
        return false;
    const YVector<YCurve> all = getCurveList();
    if (all.isEmpty())
        return true;
    const int pairedCount = 2 * std::min(getXAxisCurveList().size(), getYAxisCurveList().size());
    const int next = (all.indexOf(m_activeCurve) + 2) % all.size();
    focusCurve(all[next < pairedCount ? next : 0]);
    return true;
}

void YPlotPanel::curveAdded(Pane pane)
{
    const YVector<YCurve> all = interleaved(pane);
    if (pane == Pane::Primary && all.size() <= 2) {
        resetZoomZ();
        resetZoomX();
        resetZoomY();
    }
    focusCurve(all[all.size() - 1]);
    adoptRanges();
    curvesChanged();
}

void YPlotPanel::curveRemoved()
{
    if (!isDescendent(m_activeCurve))
        m_activeCurve = nullptr;
    // The curves behind the one that left have new partners.
    checkActivePair();
    maintainAspectRatio(true);
    // The layout may be put off until after the next curve has come, which adopts the ranges on show.
    applySliderZoom();
    curvesChanged();
}

void YPlotPanel::curvesChanged()
{
    YLayoutBatch::layout(*this);
    invalidate();
    actionEvent(YGraphAction::Update);
}

YPlotPanel::MarkedPair YPlotPanel::getMarkedPair() const
{
    const CurvePair primary = activePair(Pane::Primary);
    if (!primary.isComplete() && isSecondaryMarkerSync())
        return {activePair(Pane::Secondary), findSecondaryZExtents()};
    return {primary, findZExtents()};
}

std::optional<YPlotPanel::Sample> YPlotPanel::getMarkedSample(double position) const
{
    const auto [pair, domain] = getMarkedPair();
    if (!pair.isComplete() || pair.x->getXData().isEmpty() || !pair.y->getRecord())
        return std::nullopt;

    const double time = std::lerp(domain.low, domain.high, position);
    const int xIndex = pair.x->findIndex(time);
    if (xIndex < 0)
        return std::nullopt;
    const Sample sample{pair.x->getRecord()->getValueAt(xIndex),
                        pair.y->getRecord()->getValueAt(pair.y->findIndex(time)), pair.x->getXData().at(xIndex)};
    const bool finite = std::isfinite(sample.x) && std::isfinite(sample.y) && std::isfinite(sample.time);
    return finite ? std::optional(sample) : std::nullopt;
}

} // namespace zek
