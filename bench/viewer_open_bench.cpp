// Opening a long fault record in the viewer, against only decoding it; the memory that its views take; and a very long
// record panned across within the same memory a sample.
#include "record_file/generic_record.h"
#include "support/records/record_builder.h"
#include "targets.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/sarvex_app.h"
#include "viewer/shell/settings.h"
#include "viewer/shell/views/tabbed_wnd.h"
#include "viewer/templates/template_manager.h"
#include "viewer/timeline/time_line_canvas.h"
#include "viewer/timeline/time_line_view.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <malloc.h>
#include <numbers>
#include <random>

namespace zek::bench {
namespace {

using orsel::ChannelType;

constexpr int analogCount = 36;
constexpr int digitalCount = 32;
constexpr int sampleCount = 172'800;
constexpr double mostBytesPerSample = 4;
constexpr int veryLongSampleCount = 25'000'000;
constexpr int veryLongChannelCount = 8;
constexpr int panSteps = 40;

QString saveVeryLongRecord(const QTemporaryDir& folder)
{
    constexpr test::Sampling sampling{.rate = 5760, .pretriggerCount = 5760};
    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Fault);
    record.processed = true;
    std::minstd_rand random;
    std::vector<std::int16_t> samples(veryLongSampleCount);
    for (int channel = 0; channel < veryLongChannelCount; ++channel) {
        for (int index = 0; index < veryLongSampleCount; ++index)
            samples[index] =
                std::int16_t(12'000 * std::sin(2 * std::numbers::pi * index / 96 + channel) + random() % 64);
        record.addAnalog(ChannelType::FaultAnalog, "Wave", samples, sampling).header.compression =
            orsel::Compression::RequestSecondDifference;
    }
    return record.save(folder.filePath("very_long.vrr"));
}

QString saveLongFault(const QTemporaryDir& folder)
{
    constexpr test::Sampling sampling{.rate = 5760, .pretriggerCount = 5760};
    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Fault);
    std::minstd_rand random;
    std::vector<std::int16_t> samples(sampleCount);
    for (int channel = 0; channel < analogCount; ++channel) {
        for (int index = 0; index < sampleCount; ++index)
            samples[index] =
                std::int16_t(12'000 * std::sin(2 * std::numbers::pi * index / 96 + channel) + random() % 64);
        record.addAnalog(ChannelType::FaultAnalog, "Wave", samples, sampling).header.compression =
            orsel::Compression::RequestSecondDifference;
    }
    for (int channel = 0; channel < digitalCount; ++channel) {
        for (int index = 0; index < sampleCount; ++index)
            samples[index] = std::int16_t(index / (6000 + 100 * channel) % 2);
        record.addDigital("Contact", samples, sampling);
    }
    return record.save(folder.filePath("long.vrr"));
}

std::unique_ptr<sarvex::CSarvexApp> startViewer()
{
    auto viewer = std::make_unique<sarvex::CSarvexApp>();
    viewer->frame().resize(1366, 768);
    viewer->frame().show();
    QCoreApplication::processEvents();
    return viewer;
}

void openAndShow(sarvex::CSarvexApp& viewer, const QString& path)
{
    viewer.document().Add(path, "long");
    viewer.document().ApplyTemplateByName(sarvex::Template::defaultName);
    QCoreApplication::processEvents();
    viewer.frame().repaint();
}

void load(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = saveLongFault(folder);
    for (auto _ : state) {
        orsel::cGenericRecord record("bench", path);
        std::vector<orsel::ChannelSamples> channels;
        for (int number = 0; number < analogCount; ++number)
            channels.push_back(record.GetChan(number, ChannelType::FaultAnalog).value());
        for (int number = 0; number < digitalCount; ++number)
            channels.push_back(record.GetChan(number, ChannelType::Digital).value());
        benchmark::DoNotOptimize(channels);
    }
}

void views(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = saveLongFault(folder);
    for (auto _ : state) {
        state.PauseTiming();
        auto viewer = startViewer();
        state.ResumeTiming();
        openAndShow(*viewer, path);
        state.PauseTiming();
        viewer.reset();
        state.ResumeTiming();
    }
}

/// The most memory that the process has held since the last call.
double takePeakBytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    std::ofstream("/proc/self/clear_refs") << "5";
    return kilobytes * 1024;
}

/// A viewer that has just started, and the memory that it holds then.
std::pair<std::unique_ptr<sarvex::CSarvexApp>, double> startMeasuredViewer()
{
    auto viewer = startViewer();
    malloc_trim(0);
    takePeakBytes();
    const double emptyViewer = takePeakBytes();
    return {std::move(viewer), emptyViewer};
}

/// What the memory has grown by since the viewer started, for each of that many samples; a failure above the most.
void countBytesPerSample(benchmark::State& state, double emptyViewer, double samples)
{
    const double bytesPerSample = (takePeakBytes() - emptyViewer) / samples;
    state.counters["bytes/analog sample"] = bytesPerSample;
    if (bytesPerSample > mostBytesPerSample)
        state.SkipWithError("the record takes too much memory");
}

/// With the views of unattended printing, which show every channel.
void memory(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = saveLongFault(folder);
    for (auto _ : state) {
        const auto [viewer, emptyViewer] = startMeasuredViewer();
        openAndShow(*viewer, path);
        sarvex::writeOption("AutoRun", true);
        viewer->templateManager().CreateTemplateFromRecord(viewer->document().GetActiveBrevet());
        sarvex::writeOption("AutoRun", false);
        viewer->frame().repaint();

        countBytesPerSample(state, emptyViewer, double(analogCount) * sampleCount);
        if (viewer->frame().GetTabbedWnd()->GetTabCount() != analogCount / 9 + 1)
            state.SkipWithError("not all views were built");
    }
}

/// The whole record in view, then a fortieth of it at a time from the first sample to the last.
void pan(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = saveVeryLongRecord(folder);
    for (auto _ : state) {
        const auto [viewer, emptyViewer] = startMeasuredViewer();
        viewer->document().Add(path, "very long");
        QCoreApplication::processEvents();
        viewer->templateManager().NewTemplate();
        auto& view = dynamic_cast<sarvex::CTimeLineView&>(
            *viewer->templateManager().AddTabView(sarvex::ViewKind::Timeline, "Pan"));
        sarvex::TimeLineCanvas& canvas = *view.canvas();
        canvas.EnsureGraphCount(veryLongChannelCount);
        for (int number = 0; number < veryLongChannelCount; ++number) {
            canvas.SetActiveGraphIndex(number);
            canvas.AddTrace(canvas.CreateTrace({view.activeRecord(), ChannelType::FaultAnalog, number}));
        }
        viewer->frame().repaint();
        QCoreApplication::processEvents();

        const Interval whole = canvas.GetXExtents();
        const double width = whole.width() / panSteps;
        for (int step = 0; step < panSteps; ++step) {
            canvas.SetXRange(whole.low + step * width, whole.low + (step + 1) * width);
            viewer->frame().repaint();
            QCoreApplication::processEvents();
        }

        countBytesPerSample(state, emptyViewer, double(veryLongChannelCount) * veryLongSampleCount);
        if (!(whole.width() > 0))
            state.SkipWithError("the record was not shown");
    }
}

BENCHMARK(load)->Name("viewer_open/load")->Unit(benchmark::kMillisecond);
BENCHMARK(views)->Name("viewer_open/views")->Unit(benchmark::kMillisecond);
BENCHMARK(memory)->Name("viewer_open/memory")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(pan)->Name("viewer_open/pan_25M")->Unit(benchmark::kMillisecond)->Iterations(1);
ZEK_BENCH_TARGET("viewer_open/views", "viewer_open/load", 4);

} // namespace
} // namespace zek::bench
