#include "targets.h"

#include "record_export/formats/comtrade_encoder.h"
#include "record_export/output_file.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace zek::portico {
namespace {

ExportData loadedChannels()
{
    ExportData data{.times = std::vector<double>(172'800), .sampleRate = 5760};
    for (std::size_t i = 0; i < data.times.size(); ++i)
        data.times[i] = double(i) / data.sampleRate;
    for (int channel = 0; channel < 36; ++channel) {
        AnalogTrace& trace = data.analog.emplace_back();
        trace.header.scale = 0.01;
        for (const double time : data.times)
            trace.samples.push_back(200 * std::sin(377 * time + channel));
    }
    return data;
}

void ours(benchmark::State& state)
{
    const ExportData data = loadedChannels();
    const ExportSettings settings;
    for (auto _ : state) {
        const ComtradeEncoder encoder(data, settings);
        OutputFile file(test::sandbox().path("ours.dat"));
        for (std::size_t i = 0; i < data.times.size(); ++i) {
            encoder.writeASCII(file, i);
            file.endSample();
        }
        file.commit();
    }
}

void withFprintf(benchmark::State& state)
{
    const ExportData data = loadedChannels();
    for (auto _ : state) {
        std::FILE* file = std::fopen(qPrintable(test::sandbox().path("fprintf.dat")), "wb");
        for (std::size_t i = 0; i < data.times.size(); ++i) {
            std::fprintf(file, "%zu,%d", i + 1, int(data.times[i] * 1e6));
            for (const AnalogTrace& trace : data.analog)
                std::fprintf(file, ",%ld", std::lround((trace.samples[i] - trace.header.offset) / trace.header.scale));
            std::fputs("\r\n", file);
        }
        std::fclose(file);
    }
}

BENCHMARK(ours)->Name("export_ascii/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(withFprintf)->Name("export_ascii/fprintf")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("export_ascii/ours", "export_ascii/fprintf", 0.5);

} // namespace
} // namespace zek::portico
