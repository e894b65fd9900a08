// The plot's extents, its aperture, and zooming at one scale on both axes.
#include "toolkit/components/widgets/controls/y_slider.h"
#include "toolkit/plot/y_plot_panel.h"

namespace zek {
namespace {

/// The share of the zoom ranges that shows with the slider at its bottom.
constexpr double deepestSliderZoom = 0.1;

template <typename Measure>
Interval uniteOver(const YVector<YCurve>& curves, Measure measure)
{
    Interval all;
    for (const YCurve* curve : curves) {
        if (const YRecordProducer* record = curve->getRecord())
            all.unite(measure(*record));
    }
    return all;
}

Interval symmetricExtents(const YVector<YCurve>& curves)
{
    const Interval values = uniteOver(curves, [](const YRecordProducer& record) { return record.getValueExtents(); });
    const double largest = std::max(std::abs(values.low), std::abs(values.high));
    return {-largest, largest};
}

Interval domainExtents(const YVector<YCurve>& curves)
{
    return uniteOver(curves, [](const YRecordProducer& record) { return record.getLimits(); });
}

Interval valueBounds(const YVector<YCurve>& curves)
{
    return uniteOver(curves, [](const YRecordProducer& producer) {
        const auto* record = dynamic_cast<const YRecord*>(&producer);
        return record && record->getTrace(0) ? record->getTrace(0)->bounds() : Interval{};
    });
}

Interval domainBounds(const YVector<YCurve>& curves)
{
    return uniteOver(curves, [](const YRecordProducer& producer) {
        const auto* record = dynamic_cast<const YRecord*>(&producer);
        return record ? record->domain.bounds() : Interval{};
    });
}

/// Gives the range that width, about the centre of `limits`.
void centre(YRange& range, const Interval& limits, double width)
{
    const double margin = (width - limits.width()) / 2;
    range.setLimits(limits.low - margin, limits.high + margin);
}

} // namespace

Interval YPlotPanel::findXExtents() const
{
    YVector<YCurve> all = getCurveList();
    all.append(getSecondaryCurveList());
    return symmetricExtents(all);
}

Interval YPlotPanel::findSecondaryXExtents() const
{
    return symmetricExtents(getSecondaryCurveList());
}

Interval YPlotPanel::findZExtents() const
{
    return domainExtents(getCurveList());
}

Interval YPlotPanel::findSecondaryZExtents() const
{
    return domainExtents(getSecondaryCurveList());
}

Interval YPlotPanel::findXBounds() const
{
    return valueBounds(getXAxisCurveList());
}

Interval YPlotPanel::findYBounds() const
{
    return valueBounds(getYAxisCurveList());
}

Interval YPlotPanel::findZBounds() const
{
    return domainBounds(getCurveList());
}

Interval YPlotPanel::findSecondaryXBounds() const
{
    return valueBounds(getSecondaryXAxisCurveList());
}

Interval YPlotPanel::findSecondaryYBounds() const
{
    return valueBounds(getSecondaryYAxisCurveList());
}

Interval YPlotPanel::findSecondaryZBounds() const
{
    return domainBounds(getSecondaryCurveList());
}

void YPlotPanel::setAperture(double start, double width)
{
    m_plotSettings.aperture = {std::fmax(start, 0.0), std::fmin(start + width, 1.0)};
    actionEvent(YPlotAction::AdjustAperture);
}

Interval YPlotPanel::apertureOver(const Interval& domain) const
{
    return {std::lerp(domain.low, domain.high, getApertureStart()),
            std::lerp(domain.low, domain.high, getApertureEnd())};
}

void YPlotPanel::resetZoomZ()
{
    setAperture(0.0, 1.0);
    invalidate();
}

bool YPlotPanel::resetRange(YRange& range, const Interval& extents)
{
    if (!range.fit(extents))
        return false;
    // The other axis goes back to its own zoom range. Were it taken as it shows, widened to the common scale, each
    // axis would keep the other from ever shrinking to the data.
    ZoomRanges ranges = getZoomRanges();
    (&range == &xRange() ? ranges.x : ranges.y) = range;
    setZoomRanges(ranges.x, ranges.y);
    maintainAspectRatio(true);
    invalidate();
    return true;
}

void YPlotPanel::setZoomRanges(const YRange& x, const YRange& y)
{
    m_plotSettings.zoomBase = {x, y};
    if (YSlider* slider = zoomSlider()) {
        slider->setPosition(1.0);
        slider->invalidate();
    }
}

void YPlotPanel::adoptRanges()
{
    setZoomRanges(xRange(), yRange());
    maintainAspectRatio(true);
    invalidate();
}

void YPlotPanel::setZoom(double share)
{
    const Interval x = getZoomRanges().x.getLimits();
    const Interval y = getZoomRanges().y.getLimits();
    centre(xRange(), x, x.width() * share);
    centre(yRange(), y, y.width() * share);
}

double YPlotPanel::getZoom() const
{
    const YSlider* slider = zoomSlider();
    return slider ? slider->getPosition() : noValue;
}

void YPlotPanel::applySliderZoom()
{
    if (!zoomSlider())
        return;
    setZoom(std::lerp(deepestSliderZoom, 1.0, getZoom()));
    maintainAspectRatio(false);
    invalidate();
}

void YPlotPanel::maintainAspectRatio(bool restore)
{
    if (restore) {
        xRange() = getZoomRanges().x;
        yRange() = getZoomRanges().y;
    }

    if (const YRect plot = getPlotRectangle(); !plot.isEmpty()) {
        const Interval x = getXRange();
        const Interval y = getYRange();
        if (x.width() * plot.height() > y.width() * plot.width())
            centre(yRange(), y, x.width() * plot.height() / plot.width());
        else
            centre(xRange(), x, y.width() * plot.width() / plot.height());
    }

    xRange().computeGrid(false);
    yRange().computeGrid(false);
    const double grid = std::max(xRange().getGrid(), yRange().getGrid());
    xRange().setGrid(grid);
    yRange().setGrid(grid);
}

void YPlotPanel::zoomToBand(Tracker mode, YRect band)
{
    band = band.normalized();
    band.bottom = std::max(band.bottom, band.top + 1);
    band = band.intersected(getPlotRectangle());
    recordZoom();

    if (mode == Tracker::Both && band.width() > getUnitSize() / 2) {
        const Interval x{toRealX(band.left), toRealX(band.right)};
        const Interval y{toRealY(band.bottom), toRealY(band.top)};
        const double side = std::max(x.width(), y.width());
        const auto zoomAxis = [&](YRange& range, const Interval& limits) {
            YRange square = range;
            centre(square, limits, side);
            if (canZoom(square.getMinimum(), square.getMaximum()))
                range = square;
        };
        zoomAxis(xRange(), x);
        zoomAxis(yRange(), y);
        adoptRanges();
    } else if (getZoom() < 1.0) {
        // The slider returns to its top, and the picture must not jump at the next layout.
        adoptRanges();
    }
}

bool YPlotPanel::restoreZoom(const std::optional<ZoomHistory::Entry>& entry)
{
    if (!entry)
        return false;
    // Exactly, as limits snapped to the grid would be widened again to the common scale.
    xRange() = entry->x;
    yRange() = entry->y;
    adoptRanges();
    sendZoomChanged();
    return true;
}

void YPlotPanel::resetCrossHair()
{
    const QPoint middle = getPlotRectangle().center();
    m_plotSettings.crossHair = {toRealX(middle.x()), toRealY(middle.y())};
}

} // namespace zek
