#include "targets.h"

#include "console_framework/core/ied_def.h"
#include "plugins/continuous_manager/recording_list.h"
#include "plugins/record_list/record_tree.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace zek::longtape {
namespace {

/// A device whose folder holds that many ten-minute recordings, one after the other.
keelson::cIEDDef deviceWith(int recordingCount)
{
    constexpr std::uint32_t firstStart = 1'218'708'000; // 2008-08-14 10:00 UTC
    keelson::cIEDDef device;
    device.name = "Bay 4";
    device.recordsFolder = test::sandbox().path(QString("continuous%1").arg(recordingCount));
    if (QDir().mkdir(device.recordsFolder)) {
        test::RecordBuilder recording(orsel::Product::Voran, orsel::RecordType::Continuous);
        recording.ident.systemFrequency = 60;
        recording.addAnalog(orsel::ChannelType::FaultAnalog, "VA", std::vector<std::int16_t>(200, 3), {1920, 0});
        for (int number = 0; number < recordingCount; ++number) {
            const std::uint32_t start = firstStart + std::uint32_t(number) * 600;
            recording.header.setIdentifier({start, 0});
            recording.time = {.seconds = start, .microseconds = 0, .irigSync = 1};
            recording.save(joinPath(device.recordsFolder, QString("recording %1.vrc").arg(number)));
        }
    }
    return device;
}

void firstListing(benchmark::State& state, int recordingCount)
{
    const keelson::cIEDDef device = deviceWith(recordingCount);
    for (auto _ : state) {
        stackroom::RecordTree tree;
        listRecordings(tree, device);
    }
}

void refresh(benchmark::State& state)
{
    const keelson::cIEDDef device = deviceWith(2'000);
    stackroom::RecordTree tree;
    listRecordings(tree, device);
    for (auto _ : state)
        listRecordings(tree, device);
}

BENCHMARK_CAPTURE(firstListing, small, 200)->Name("cdr_list/200")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstListing, large, 2'000)->Name("cdr_list/2000")->Unit(benchmark::kMillisecond);
BENCHMARK(refresh)->Name("cdr_list/refresh")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("cdr_list/2000", "cdr_list/200", 12);
ZEK_BENCH_TARGET("cdr_list/refresh", "cdr_list/2000", 1.0 / 5);

} // namespace
} // namespace zek::longtape
