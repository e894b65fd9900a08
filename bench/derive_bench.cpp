#include "targets.h"

#include "record_file/generic_record.h"
#include "support/configuration/configuration_builder.h"
#include "support/records/record_builder.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace zek::orsel {
namespace {

/// Sets of nine channels: a voltage and two currents, each with a sequence function, and the two powers.
QByteArray faultRecordOf(int channelCount)
{
    test::RecordBuilder record(Product::Voran, RecordType::Fault);
    for (int number = 0; number < channelCount; ++number) {
        record.addAnalog(ChannelType::FaultAnalog, "input", {}, {5760, 1152})
            .setValues(tabulate(57'600, [&](std::size_t i) {
                return std::cos(2 * std::numbers::pi * (double(i) / 96 - number / 3.0));
            }));
    }

    test::ConfigurationBuilder builder({.generation = voran::generation::r2TwoGroups});
    for (int set = 0; set < channelCount / 9; ++set) {
        builder.group(set / 2 + 1).element(QStringLiteral("Line%1").arg(set));
        auto& voltage = builder.sequence(builder.threePhase("V"));
        for (int line = 0; line < 2; ++line)
            builder.wattsVars(voltage, builder.sequence(builder.threePhase("I")));
    }
    record.settings = builder.bytes();
    return test::contentsOf(record.save(test::sandbox().path("source.vrr")));
}

void derive(benchmark::State& state, int channelCount)
{
    const QByteArray source = faultRecordOf(channelCount);
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = test::sandbox().write("derive.vrr", source);
        state.ResumeTiming();

        cGenericRecord record("bench", path);
        if (!record.ProcessSilent() || record.GetNumChans(ChannelType::FaultWatts) != channelCount / 9 * 2)
            state.SkipWithError("channels are missing");
    }
}

BENCHMARK_CAPTURE(derive, quarter, 9)->Name("derive/9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(derive, whole, 36)->Name("derive/36")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("derive/36", "derive/9", 5);

} // namespace
} // namespace zek::orsel
