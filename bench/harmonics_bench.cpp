#include "targets.h"

#include "math_server/math_interfaces.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace zek::calcbay {
namespace {

constexpr int cycle = 96;
constexpr int sampleCount = 57'600;
constexpr int orders = 25;

std::vector<double> sine(int count, double startRadians)
{
    std::vector<double> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = std::sin(startRadians + 2 * std::numbers::pi * i / cycle);
    return samples;
}

void sliding(benchmark::State& state)
{
    const auto samples = sine(sampleCount, 0.3);
    const auto harmonics = automation::create<IMathHarmonics>(IMathHarmonics::progId);
    HarmonicValues magnitudes{};
    for (auto _ : state)
        benchmark::DoNotOptimize(harmonics->getHarmonics(samples, 0, sampleCount, cycle, orders, magnitudes));
}

void direct(benchmark::State& state)
{
    const auto samples = sine(sampleCount, 0.3);
    const auto sines = sine(orders * cycle, 0);
    const auto cosines = sine(orders * cycle, std::numbers::pi / 2);
    for (auto _ : state) {
        for (int order = 0; order <= orders; ++order) {
            double total = 0;
            for (int start = 0; start < sampleCount - cycle; ++start) {
                double real = 0;
                double imaginary = 0;
                for (int i = 0; i < cycle; ++i) {
                    real += samples[start + i] * cosines[order * i];
                    imaginary -= samples[start + i] * sines[order * i];
                }
                total += std::sqrt(real * real + imaginary * imaginary);
            }
            benchmark::DoNotOptimize(total);
        }
    }
}

BENCHMARK(sliding)->Name("harmonics/sliding")->Unit(benchmark::kMillisecond);
BENCHMARK(direct)->Name("harmonics/direct")->Unit(benchmark::kMillisecond);
ZEK_BENCH_TARGET("harmonics/sliding", "harmonics/direct", 1.0 / 20);

} // namespace
} // namespace zek::calcbay
