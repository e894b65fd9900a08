// The check word, reading a large record, and appending to one.
#include "platform/core/crc.h"
#include "record_file/generic_record.h"
#include "support/records/record_builder.h"
#include "targets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

namespace zek::bench {
namespace {

using namespace orsel;

constexpr int SampleCount = 172'800;

QByteArray randomBytes()
{
    QByteArray bytes(64 << 20, Qt::Uninitialized);
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

void crcOurs(benchmark::State& state)
{
    const QByteArray bytes = randomBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc16(bytes));
}

/// The tables alone, as a processor without carry-less multiplication computes the check word.
void crcSliced(benchmark::State& state)
{
    const QByteArray bytes = randomBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(slicedCrc16(bytes));
}

/// As fast as the bytes come from memory: a plain sum of them, eight at a time.
void plainSum(benchmark::State& state)
{
    const QByteArray bytes = randomBytes();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (qsizetype at = 0; at + 8 <= bytes.size(); at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes.constData() + at, sizeof word);
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void crcBytewise(benchmark::State& state)
{
    const QByteArray bytes = randomBytes();
    std::array<std::uint16_t, 256> table{};
    for (std::size_t index = 0; index < table.size(); ++index)
        table[index] = crc16(QByteArray(1, static_cast<char>(index)));
    for (auto _ : state) {
        unsigned crc = 0;
        for (const unsigned char byte : bytes)
            crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
        benchmark::DoNotOptimize(crc);
    }
}

test::RecordBuilder noisyRecord(int channels, Compression compression)
{
    test::RecordBuilder record(Product::Voran, RecordType::Fault);
    std::minstd_rand random;
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<std::int16_t> samples;
        for (int index = 0; index < SampleCount; ++index) {
            const double wave = 12'000 * std::sin(2 * std::numbers::pi * index / 96 + channel);
            samples.push_back(static_cast<std::int16_t>(wave + random() % 64));
        }
        record.addAnalog(ChannelType::FaultAnalog, "Wave", samples).header.compression = compression;
    }
    return record;
}

void recordRead(benchmark::State& state, Compression compression)
{
    constexpr int Channels = 36;
    const QTemporaryDir folder;
    const QString path = noisyRecord(Channels, compression).save(folder.filePath("record.vrr"));
    for (auto _ : state) {
        cGenericRecord record("bench", path);
        for (int number = 0; number < Channels; ++number)
            benchmark::DoNotOptimize(record.GetChan(number, ChannelType::FaultAnalog).value().values.back());
    }
}

void recordAppend(benchmark::State& state, int megabytes)
{
    constexpr int ChannelsPerMegabyte = 3;
    const QTemporaryDir folder;
    const test::RecordBuilder builder = noisyRecord(megabytes * ChannelsPerMegabyte, Compression::Raw);
    const test::AnalogChannel& source = builder.analogs.back();
    for (auto _ : state) {
        state.PauseTiming();
        cGenericRecord record("bench", builder.save(folder.filePath("record.vrr")));
        state.ResumeTiming();
        for (std::uint16_t number = 0; number < 20; ++number) {
            benchmark::DoNotOptimize(
                record.GetChan(source.header.number, ChannelType::FaultAnalog).value().values.back());
            sRcdAnlgChanInfo header = source.header;
            header.type = ChannelType::FaultSummation;
            header.number = number;
            header.sampleCount = SampleCount;
            header.compression = Compression::RequestFirstDifference;
            if (!record.Append(header, source.samples))
                state.SkipWithError("the append failed");
        }
    }
}

BENCHMARK(crcOurs)->Name("crc/ours");
BENCHMARK(crcBytewise)->Name("crc/bytewise");
BENCHMARK(crcSliced)->Name("crc/sliced");
BENCHMARK(plainSum)->Name("crc/plain_sum");
ZEK_BENCH_TARGET("crc/ours", "crc/bytewise", 1.0 / 8);
// Against the memory's own speed.
ZEK_BENCH_TARGET("crc/ours", "crc/plain_sum", 2);
ZEK_BENCH_TARGET("crc/sliced", "crc/bytewise", 0.2);

BENCHMARK_CAPTURE(recordRead, compressed, Compression::RequestSecondDifference)->Name("record_read/compressed");
BENCHMARK_CAPTURE(recordRead, raw, Compression::Raw)->Name("record_read/raw");
ZEK_BENCH_TARGET("record_read/compressed", "record_read/raw", 3);

BENCHMARK_CAPTURE(recordAppend, large, 50)->Name("record_append/large");
BENCHMARK_CAPTURE(recordAppend, small, 1)->Name("record_append/small");
ZEK_BENCH_TARGET("record_append/large", "record_append/small", 2);

} // namespace
} // namespace zek::bench
