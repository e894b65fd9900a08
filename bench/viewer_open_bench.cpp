// Opening a long fault record in the viewer, against only decoding it; the same samples as a COMTRADE record, text and
// binary, against the native record; the memory that its views take; and a very long record panned across within the
// same memory a sample.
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

#include <charconv>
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
constexpr double mostBytesPerSample = 3.3;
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

/// Two minutes of a recorder's channels at 3,840 samples a second, as codes.
struct LongCodes {
    static constexpr int rate = 3840;
    static constexpr int count = 120 * rate;
    static constexpr int analogs = 8;
    static constexpr int digitals = 16;

    LongCodes()
    {
        std::minstd_rand random;
        for (int channel = 0; channel < analogs; ++channel) {
            auto& samples = analog.emplace_back(count);
            for (int index = 0; index < count; ++index)
                samples[index] = std::int16_t(12'000 * std::sin(2 * std::numbers::pi * index / 64 + channel) +
                                              int(random() % 64) - 32);
        }
        for (int channel = 0; channel < digitals; ++channel) {
            auto& states = digital.emplace_back(count);
            for (int index = 0; index < count; ++index)
                states[index] = std::int16_t(index / (3000 + 100 * channel) % 2);
        }
    }

    std::vector<std::vector<std::int16_t>> analog;
    std::vector<std::vector<std::int16_t>> digital;
};

QString saveNative(const QTemporaryDir& folder, const LongCodes& codes)
{
    constexpr test::Sampling sampling{.rate = LongCodes::rate, .pretriggerCount = LongCodes::rate};
    test::RecordBuilder record(orsel::Product::Voran, orsel::RecordType::Fault);
    for (const auto& samples : codes.analog)
        record.addAnalog(ChannelType::FaultAnalog, "Wave", samples, sampling);
    for (const auto& states : codes.digital)
        record.addDigital("Contact", states, sampling);
    return record.save(folder.filePath("long_native.vrr"));
}

/// The configuration and data files of a 1999 record; the data file is text or binary.
QString saveComtrade(const QTemporaryDir& folder, const LongCodes& codes, bool binary)
{
    const QString stem = folder.filePath(binary ? "long_binary" : "long_text");
    std::string configuration = "Station,Recorder,1999\r\n" + std::to_string(LongCodes::analogs + LongCodes::digitals) +
                                "," + std::to_string(LongCodes::analogs) + "A," + std::to_string(LongCodes::digitals) +
                                "D\r\n";
    for (int channel = 1; channel <= LongCodes::analogs; ++channel)
        configuration += std::to_string(channel) + ",Wave" + std::to_string(channel) +
                         ",A,Line,V,0.01,0,0,-32767,32767,1000,1,P\r\n";
    for (int channel = 1; channel <= LongCodes::digitals; ++channel)
        configuration += std::to_string(channel) + ",Contact" + std::to_string(channel) + ",,,0\r\n";
    configuration += "60\r\n1\r\n" + std::to_string(LongCodes::rate) + "," + std::to_string(LongCodes::count) +
                     "\r\n03/04/2024,10:00:00.000000\r\n03/04/2024,10:00:01.000000\r\n" +
                     (binary ? "BINARY" : "ASCII") + "\r\n1\r\n";
    std::ofstream(stem.toStdString() + ".cfg", std::ios::binary) << configuration;

    std::ofstream data(stem.toStdString() + ".dat", std::ios::binary);
    std::string rows;
    const auto put = [&rows](auto number) {
        char digits[24];
        rows.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    };
    for (int index = 0; index < LongCodes::count; ++index) {
        const auto stamp = std::int32_t(std::lround(index * 1e6 / LongCodes::rate));
        if (binary) {
            const auto add = [&rows](auto value) { rows.append(reinterpret_cast<const char*>(&value), sizeof value); };
            add(std::int32_t(index + 1));
            add(stamp);
            for (const auto& samples : codes.analog)
                add(samples[index]);
            for (int word = 0; word < LongCodes::digitals / 16; ++word) {
                std::uint16_t states = 0;
                for (int bit = 0; bit < 16; ++bit)
                    states |= std::uint16_t(codes.digital[word * 16 + bit][index] << bit);
                add(states);
            }
        } else {
            put(index + 1);
            rows += ',';
            put(stamp);
            for (const auto& samples : codes.analog) {
                rows += ',';
                put(samples[index]);
            }
            for (const auto& states : codes.digital) {
                rows += ',';
                put(states[index]);
            }
            rows += "\r\n";
        }
    }
    data << rows;
    return stem + ".cfg";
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

/// A fresh viewer each time, which opens the record and shows its views.
void timeOpening(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto viewer = startViewer();
        state.ResumeTiming();
        openAndShow(*viewer, path);
        state.PauseTiming();
        if (viewer->frame().GetTabbedWnd()->GetTabCount() == 0)
            state.SkipWithError("no view was built");
        viewer.reset();
        state.ResumeTiming();
    }
}

void views(benchmark::State& state)
{
    const QTemporaryDir folder;
    timeOpening(state, saveLongFault(folder));
}

/// The record from the file that `save` writes of the same codes.
void openLong(benchmark::State& state, QString (*save)(const QTemporaryDir&, const LongCodes&))
{
    const QTemporaryDir folder;
    timeOpening(state, save(folder, LongCodes()));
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
// The text is parsed on several threads, so all three take elapsed time.
BENCHMARK_CAPTURE(openLong, native, saveNative)
    ->Name("viewer_open/long_native")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(openLong, text,
                  [](const QTemporaryDir& folder, const LongCodes& codes) {
                      return saveComtrade(folder, codes, false);
                  })
    ->Name("viewer_open/long_comtrade_text")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(openLong, binary,
                  [](const QTemporaryDir& folder, const LongCodes& codes) { return saveComtrade(folder, codes, true); })
    ->Name("viewer_open/long_comtrade_binary")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(memory)->Name("viewer_open/memory")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(pan)->Name("viewer_open/pan_25M")->Unit(benchmark::kMillisecond)->Iterations(1);
ZEK_BENCH_TARGET("viewer_open/views", "viewer_open/load", 4);
ZEK_BENCH_TARGET("viewer_open/long_comtrade_text", "viewer_open/long_native", 3);
ZEK_BENCH_TARGET("viewer_open/long_comtrade_binary", "viewer_open/long_native", 1);

} // namespace
} // namespace zek::bench
