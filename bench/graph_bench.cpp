// Repainting long records against the least that their picture can cost, and the Fourier transform of awkward lengths.
#include "targets.h"
#include "toolkit/graph/frames/y_graph_frame.h"
#include "toolkit/graph/panels/y_graph_panel.h"
#include "toolkit/graph/transforms/nfft.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <numbers>

namespace zek {
namespace {

constexpr QSize pictureSize(1600, 900);
constexpr int graphCount = 8;
constexpr int samplesPerCycle = 96;
constexpr double sampleRate = 60.0 * samplesPerCycle;

SampleArray generate(int count, const std::function<double(int)>& valueOf)
{
    std::vector<double> values(count);
    for (int index = 0; index < count; ++index)
        values[index] = valueOf(index);
    return SampleArray(std::move(values));
}

SampleArray times(int count)
{
    return generate(count, [](int index) { return index / sampleRate; });
}

SampleArray sine(int count, double phase)
{
    return generate(count, [=](int index) { return std::sin(2 * std::numbers::pi * index / samplesPerCycle + phase); });
}

void paintBare(benchmark::State& state)
{
    constexpr int lineLength = 90;
    std::vector<QLine> lines;
    for (int graph = 0; graph < graphCount; ++graph) {
        const int top = graph * pictureSize.height() / graphCount;
        for (int x = 0; x < pictureSize.width(); ++x)
            lines.emplace_back(x, top, x, top + lineLength);
    }
    QImage picture(pictureSize, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter(&picture).drawLines(lines.data(), static_cast<int>(lines.size()));
    }
}

void paintFrame(benchmark::State& state, int sampleCount)
{
    YGraphFrame frame;
    frame.create();
    frame.setSize(pictureSize);
    const SampleArray domain = times(sampleCount);
    for (int graph = 0; graph < graphCount; ++graph) {
        frame.addAnalogGraph();
        auto curve = std::make_unique<YCurve>();
        curve->setOwnSamples(QString("Channel %1").arg(graph + 1), domain, sine(sampleCount, graph));
        frame.getActiveGraph()->addCurve(std::move(curve));
    }
    frame.layoutAll();
    frame.resetZoom();

    QImage picture(pictureSize, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        YGraphics g(picture);
        frame.paintAll(g);
    }
}

void fourier(benchmark::State& state, int length)
{
    const SampleArrays input{sine(length, 0.0), SampleArray(std::vector<double>(length))};
    NFFT transform;
    for (auto _ : state) {
        SampleArrays spectrum;
        int count = length;
        benchmark::DoNotOptimize(transform.transform(input, spectrum, count));
    }
}

BENCHMARK(paintBare)->Name("graph_paint/bare");
BENCHMARK_CAPTURE(paintFrame, million, 1'000'000)->Name("graph_paint/1M");
BENCHMARK_CAPTURE(paintFrame, tenMillion, 10'000'000)->Name("graph_paint/10M");
ZEK_BENCH_TARGET("graph_paint/1M", "graph_paint/bare", 2.0);
ZEK_BENCH_TARGET("graph_paint/10M", "graph_paint/bare", 2.5);

BENCHMARK_CAPTURE(fourier, powerOfTwo, 4096)->Name("fft/4096");
BENCHMARK_CAPTURE(fourier, prime, 4801)->Name("fft/4801");
ZEK_BENCH_TARGET("fft/4801", "fft/4096", 10.0);

} // namespace
} // namespace zek
