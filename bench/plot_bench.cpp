// Painting a plot costs by the samples in its time window, not by the length of its curves.
#include "targets.h"

#include "toolkit/plot/y_plot_frame.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace zek {
namespace {

constexpr double pointsInWindow = 1000;
constexpr double radiansPerSample = 0.02;

void paintPlot(benchmark::State& state, int sampleCount)
{
    std::vector<double> cosines(sampleCount);
    std::vector<double> sines(sampleCount);
    for (int index = 0; index < sampleCount; ++index) {
        cosines[index] = std::cos(index * radiansPerSample);
        sines[index] = std::sin(index * radiansPerSample);
    }

    QImage image(1000, 700, QImage::Format_RGB32);
    YPlotFrame frame;
    frame.create();
    frame.setSize(image.size());
    frame.insertXCurve(cosines.data(), sampleCount, 0.0, 1.0, "R");
    frame.insertYCurve(sines.data(), sampleCount, 0.0, 1.0, "X");
    frame.toggleMarkers();
    frame.setAperture(0.5, pointsInWindow / sampleCount);
    frame.setMarkerPositions(0.5 + pointsInWindow / sampleCount / 2, 0.0);
    for (auto _ : state) {
        YGraphics g(image);
        frame.getPlot()->paint(g);
    }
}

BENCHMARK_CAPTURE(paintPlot, shortCurves, 10'000)->Name("plot_paint/short")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintPlot, longCurves, 1'000'000)->Name("plot_paint/long")->Unit(benchmark::kMicrosecond);
ZEK_BENCH_TARGET("plot_paint/long", "plot_paint/short", 1.5);

} // namespace
} // namespace zek
