#include "targets.h"

#include "console_framework/core/ied_def.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/record_tree.h"
#include "plugins/record_list/small_record.h"
#include "support/sandbox.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace zek::stackroom {
namespace {

/// A device whose folder holds that many records, one an hour.
keelson::cIEDDef deviceWith(int recordCount)
{
    keelson::cIEDDef device;
    device.recordsFolder = test::sandbox().path(QString("records%1").arg(recordCount));
    if (QDir().mkdir(device.recordsFolder)) {
        for (int hour = 0; hour < recordCount; ++hour) {
            const cRcdTime key = faultKey(hour * 3600);
            smallRecord(key).save(joinPath(device.recordsFolder, key.GetLocalName()));
        }
    }
    return device;
}

void list(RecordTree& tree, const keelson::cIEDDef& device)
{
    tree.beginListing("Bay 4");
    listLocalFiles(tree, newestRecordFiles(device, std::nullopt));
    tree.endListing();
}

void firstListing(benchmark::State& state, int recordCount)
{
    const keelson::cIEDDef device = deviceWith(recordCount);
    for (auto _ : state) {
        RecordTree tree;
        list(tree, device);
    }
}

void refresh(benchmark::State& state)
{
    const keelson::cIEDDef device = deviceWith(10'000);
    RecordTree tree;
    list(tree, device);
    for (auto _ : state)
        list(tree, device);
}

// One listing of 10,000 takes over half a second, so a run would make a single pass of it: each case runs for a
// second, and the best of five such runs decides the ratio rather than one slow pass.
BENCHMARK_CAPTURE(firstListing, small, 1'000)
    ->Name("record_list/1000")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(5);
BENCHMARK_CAPTURE(firstListing, large, 10'000)
    ->Name("record_list/10000")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1)
    ->Repetitions(5);
BENCHMARK(refresh)->Name("record_list/refresh")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("record_list/10000", "record_list/1000", 12);
ZEK_BENCH_TARGET("record_list/refresh", "record_list/10000", 1.0 / 5);

} // namespace
} // namespace zek::stackroom
