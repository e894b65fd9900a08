// A plot frame in a window, and the means to fill it.
#pragma once

#include "toolkit/plot/y_plot_frame.h"

#include "toolkit/graph/frames/frame_fixture.h"

#include <numbers>

namespace zek::test {

class PlotFixture : public FrameFixture {
protected:
    using Values = std::vector<double>;

    ~PlotFixture() override { YComponent::clearClip(); }

    void addPair(const Values& x, const Values& y, Interval time = {0.0, 1.0}, const QString& xName = "Ia",
                 const QString& yName = "Ib")
    {
        frame->insertXCurve(x.data(), static_cast<int>(x.size()), time.low, time.high, xName);
        frame->insertYCurve(y.data(), static_cast<int>(y.size()), time.low, time.high, yName);
    }

    /// One turn, counter-clockwise from the right, in 400 steps.
    void addCircle(double radius, Interval time = {0.0, 1.0})
    {
        constexpr int steps = 400;
        Values x;
        Values y;
        for (int step = 0; step <= steps; ++step) {
            x.push_back(radius * std::cos(2 * std::numbers::pi * step / steps));
            y.push_back(radius * std::sin(2 * std::numbers::pi * step / steps));
        }
        addPair(x, y, time);
    }

    /// Leaves the curves as the only marks in the plot.
    void hideGrid()
    {
        for (const int flag : {YGraphFlag::Grid, YGraphFlag::XIntercept, YGraphFlag::YIntercept})
            frame->setFlag(flag, false);
    }

    /// Whether anything dark is drawn within a unit of that place.
    bool isMarked(double x, double y)
    {
        const QImage spot = shown(YRect(pointOf(plot, x, y), QSize(1, 1)).grown(1));
        for (int pixel = 0; pixel < spot.width() * spot.height(); ++pixel) {
            if (qGray(spot.pixel(pixel % spot.width(), pixel / spot.width())) < 160)
                return true;
        }
        return false;
    }

    QString footerText(const QString& path) const { return frame->find<YLabel>("footer." + path)->getText(); }

    YPlotFrame* frame = place<YPlotFrame>(wholeWindow);
    YPlotPanel* plot = frame->getPlot();
};

} // namespace zek::test
