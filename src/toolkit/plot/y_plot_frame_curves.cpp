// Adding curves to the frame's plot, and taking them out.
#include "platform/core/prompts.h"
#include "toolkit/plot/y_plot_frame.h"

namespace zek {
namespace {

std::unique_ptr<YCurve> makeCurve(const double* values, int count, double start, double end, const QString& name)
{
    if (!values || count < 1)
        return nullptr;

    const prompts::WaitCursor waiting;
    const bool spread = end > start && count > 1;
    std::vector<double> times(count);
    std::vector<double> samples(count);
    for (int index = 0; index < count; ++index) {
        times[index] = spread ? std::lerp(start, end, static_cast<double>(index) / (count - 1)) : start + index;
        samples[index] = std::isfinite(values[index]) ? values[index] : noValue;
    }
    auto curve = std::make_unique<YCurve>();
    curve->setOwnSamples(name, SampleArray(std::move(times)), SampleArray(std::move(samples)));
    return curve;
}

} // namespace

void YPlotFrame::setMaximumCurves(int count)
{
    if (YPlotPanel* plot = getPlot())
        plot->setMaximumCurves(count);
}

int YPlotFrame::getMaximumCurves() const
{
    return getPlot() ? getPlot()->getMaximumCurves() : 0;
}

bool YPlotFrame::addCurve(YCurve* curve)
{
    return getPlot() && getPlot()->addCurve(curve);
}

bool YPlotFrame::addSecondaryCurve(YCurve* curve)
{
    return getPlot() && addSecondary(getPlot()->getSecondaryCurveContainer(curve), curve);
}

bool YPlotFrame::addPrimary(YContainer* list, YCurve* curve)
{
    if (!list || !curve || list->getComponentCount() >= getMaximumCurves() / 2)
        return false;
    list->add(curve);
    actionEvent(YGraphAction::CurveAdded);
    return true;
}

bool YPlotFrame::addSecondary(YContainer* list, YCurve* curve)
{
    if (!list || !curve)
        return false;
    list->add(curve);
    list->actionEvent(YPlotAction::SecondaryCurveAdded);
    return true;
}

YCurve* YPlotFrame::adopt(std::unique_ptr<YCurve> curve, bool (YPlotFrame::*addTo)(YCurve*))
{
    const YPointer added(curve.release());
    if (!(this->*addTo)(added))
        delete added.get();
    return added;
}

YCurve* YPlotFrame::insertCurve(const double* values, int count, double start, double end, const QString& name)
{
    return adopt(makeCurve(values, count, start, end, name), &YPlotFrame::addCurve);
}

YCurve* YPlotFrame::insertXCurve(const double* values, int count, double start, double end, const QString& name)
{
    return adopt(makeCurve(values, count, start, end, name), &YPlotFrame::addXCurve);
}

YCurve* YPlotFrame::insertYCurve(const double* values, int count, double start, double end, const QString& name)
{
    return adopt(makeCurve(values, count, start, end, name), &YPlotFrame::addYCurve);
}

YCurve* YPlotFrame::insertSecondaryCurve(const double* values, int count, double start, double end, const QString& name)
{
    return adopt(makeCurve(values, count, start, end, name), &YPlotFrame::addSecondaryCurve);
}

YCurve* YPlotFrame::insertSecondaryXCurve(const double* values, int count, double start, double end,
                                          const QString& name)
{
    return adopt(makeCurve(values, count, start, end, name), &YPlotFrame::addSecondaryXCurve);
}

YCurve* YPlotFrame::insertSecondaryYCurve(const double* values, int count, double start, double end,
                                          const QString& name)
{
    return adopt(makeCurve(values, count, start, end, name), &YPlotFrame::addSecondaryYCurve);
}

void YPlotFrame::cut(YCurve* curve)
{
    cutClip(curve);
    invalidate();
}

void YPlotFrame::cut(const YVector<YCurve>& curves, const QString& name)
{
    const auto found = std::ranges::find(curves, name, &YCurve::getName);
    cut(found == curves.end() ? nullptr : *found);
}

void YPlotFrame::drawCurveSegments(YGraphics& g, const YCurve& xCurve, const YCurve& yCurve, int from, int to,
                                   bool scatter, bool secondary) const
{
    if (const YPlotPanel* plot = getPlot())
        plot->drawCurveSegments(g, xCurve, yCurve, from, to, scatter, secondary);
}

} // namespace zek
