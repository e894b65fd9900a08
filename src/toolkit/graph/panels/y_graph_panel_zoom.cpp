// The graph's ranges: coordinates, extents and zooming.
#include "toolkit/graph/panels/y_graph_panel.h"

namespace zek {
namespace {

constexpr double largestLimit = 1e15;
constexpr double smallestLimit = 1e-15;
/// Limits whose leading digits are closer than this would get the same label.
constexpr double labelResolution = 1e-4;

/// A value as digits of a magnitude from 0.1 to 1, times a power of ten.
struct Normalized {
    double digits;
    int power = 0;
};

Normalized normalized(double value)
{
    Normalized result{value};
    if (std::abs(value) <= smallestLimit)
        return result;
    for (; std::abs(result.digits) > 1.0; ++result.power)
        result.digits /= 10;
    for (; std::abs(result.digits) < 0.1; --result.power)
        result.digits *= 10;
    return result;
}

bool setLimitsAndGrid(YRange& range, const Interval& limits, bool snap)
{
    if (!limits.isFinite() || !range.setLimits(limits.low, limits.high))
        return false;
    range.computeGrid(snap);
    return true;
}

double shareOf(const YRange& range, double value)
{
    return range.getRangeSize() > 0.0 ? (value - range.getMinimum()) / range.getRangeSize() : 0.0;
}

template <typename Measure>
Interval uniteOverCurves(const YGraphPanel& graph, Measure measure)
{
    Interval all;
    for (const YCurve* curve : graph.getCurveList()) {
        if (const YRecordProducer* record = curve->getRecord())
            all.unite(measure(*record));
    }
    return all;
}

} // namespace

bool YGraphPanel::setXRange(double low, double high)
{
    return setLimitsAndGrid(xRange(), {low, high}, false);
}

bool YGraphPanel::setYRange(double low, double high)
{
    return setLimitsAndGrid(yRange(), {low, high}, false);
}

int YGraphPanel::toLogicalX(double x) const
{
    return roundToUnit(m_plot.width() * shareOf(xRange(), x));
}

int YGraphPanel::toLogicalY(double y) const
{
    return roundToUnit(m_plot.height() * (1.0 - shareOf(yRange(), y)));
}

double YGraphPanel::toRealX(int x) const
{
    return xRange().getRangeSize() / std::max(m_plot.width(), 1) * (x - m_plot.left) + xRange().getMinimum();
}

double YGraphPanel::toRealY(int y) const
{
    return yRange().getRangeSize() / std::max(m_plot.height(), 1) * (m_plot.bottom - y) + yRange().getMinimum();
}

Interval YGraphPanel::findXExtents() const
{
    return uniteOverCurves(*this, [](const YRecordProducer& record) { return record.getLimits(); });
}

Interval YGraphPanel::findYExtents() const
{
    return uniteOverCurves(*this, [this](const YRecordProducer& record) {
        const int first = record.findIndex(xRange().getMinimum());
        const int last = record.findIndex(xRange().getMaximum());
        return first >= 0 && last >= 0 ? record.getValueExtents(first, last - first + 1) : Interval{};
    });
}

Interval YGraphPanel::findXBounds() const
{
    return uniteOverCurves(*this, [](const YRecordProducer& producer) {
        const auto* record = dynamic_cast<const YRecord*>(&producer);
        return record ? record->domain.bounds() : Interval{};
    });
}

Interval YGraphPanel::findYBounds() const
{
    return uniteOverCurves(*this, [](const YRecordProducer& producer) {
        const auto* record = dynamic_cast<const YRecord*>(&producer);
        return record && record->getTrace(0) ? record->getTrace(0)->bounds() : Interval{};
    });
}

bool YGraphPanel::fitRange(YRange& range, const Interval& extents)
{
    if (!range.fit(extents))
        return false;
    invalidate();
    return true;
}

bool YGraphPanel::canZoom(double low, double high) const
{
    if (!(std::abs(low) < largestLimit && std::abs(high) < largestLimit))
        return false;
    if (low >= -smallestLimit && high <= smallestLimit)
        return false;
    const Normalized lower = normalized(low);
    const Normalized upper = normalized(high);
    return lower.power != upper.power || std::abs(upper.digits - lower.digits) >= labelResolution;
}

void YGraphPanel::zoomX(double low, double high)
{
    if ((xRange().isTime() || canZoom(low, high)) && setLimitsAndGrid(xRange(), {low, high}, true))
        invalidate();
}

void YGraphPanel::zoomY(double low, double high)
{
    if (canZoom(low, high) && setLimitsAndGrid(yRange(), {low, high}, true))
        invalidate();
}

void YGraphPanel::recordZoom()
{
    m_zoomHistory.record({xRange(), yRange()});
}

void YGraphPanel::sendZoomChanged()
{
    YEvent event(YEvent::Command, YGraphCommand::ZoomChanged);
    event.source = this;
    actionEvent(event);
}

void YGraphPanel::zoomStep(Tracker axes, double share)
{
    recordZoom();
    const Interval x = getXRange();
    const Interval y = getYRange();
    if (axes != Tracker::XOnly)
        zoomY(y.low + y.width() * share, y.high - y.width() * share);
    if (axes != Tracker::YOnly) {
        zoomX(x.low + x.width() * share, x.high - x.width() * share);
        sendZoomChanged();
    }
}

void YGraphPanel::zoomIndex(int from, int to)
{
    zoomX(toRealX(from), toRealX(to));
}

void YGraphPanel::zoomToBand(Tracker mode, YRect band)
{
    band = band.normalized();
    band.right = std::max(band.right, band.left + 1);
    band.bottom = std::max(band.bottom, band.top + 1);
    band = band.intersected(m_plot);

    recordZoom();
    const YRange oldX = xRange();
    const YRange oldY = yRange();
    const int smallestBand = getUnitSize() / 2;
    if (mode != Tracker::YOnly && band.width() > smallestBand)
        zoomX(toRealX(band.left), toRealX(band.right));
    if (mode != Tracker::XOnly && canTrackY() && band.height() > smallestBand)
        zoomY(toRealY(band.bottom), toRealY(band.top));
    if (xRange() != oldX || yRange() != oldY)
        sendZoomChanged();
}

bool YGraphPanel::undoZoom()
{
    return restoreZoom(m_zoomHistory.undo({xRange(), yRange()}));
}

bool YGraphPanel::redoZoom()
{
    return restoreZoom(m_zoomHistory.redo({xRange(), yRange()}));
}

bool YGraphPanel::restoreZoom(const std::optional<ZoomHistory::Entry>& entry)
{
    if (!entry)
        return false;
    setLimitsAndGrid(xRange(), entry->x.getLimits(), true);
    setLimitsAndGrid(yRange(), entry->y.getLimits(), true);
    invalidate();
    sendZoomChanged();
    return true;
}

bool YGraphPanel::setApeture(double start, double width)
{
    const Interval extents = findXExtents();
    if (!extents.isFinite())
        return false;
    if (std::isnan(start))
        start = 0.0;
    const auto valueAt = [&](double share) { return extents.low + share * extents.width(); };
    setLimitsAndGrid(xRange(), {valueAt(std::max(start, 0.0)), valueAt(std::fmin(start + width, 1.0))}, true);
    invalidate();
    return true;
}

std::optional<YGraphPanel::Aperture> YGraphPanel::getApeture() const
{
    const Interval extents = findXExtents();
    if (!extents.isFinite())
        return std::nullopt;
    if (extents.width() <= 0.0)
        return Aperture{0.0, 1.0};
    return Aperture{(xRange().getMinimum() - extents.low) / extents.width(), xRange().getRangeSize() / extents.width()};
}

} // namespace zek
