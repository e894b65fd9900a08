// Speed targets: the most that one benchmark case may take, as a multiple of another of the same run.
#pragma once

#include <string>
#include <vector>

namespace zek::bench {

struct Target {
    std::string measured;
    std::string baseline;
    double maximumRatio = 1;
};

inline std::vector<Target>& targets()
{
    static std::vector<Target> all;
    return all;
}

} // namespace zek::bench

#define ZEK_BENCH_JOIN2(a, b) a##b
#define ZEK_BENCH_JOIN(a, b) ZEK_BENCH_JOIN2(a, b)

/// Beside the two cases, which are named with `BENCHMARK(f)->Name("crc/ours")`:
///
///     ZEK_BENCH_TARGET("crc/ours", "crc/bytewise", 1.0 / 8);
#define ZEK_BENCH_TARGET(measured, baseline, maximumRatio)                                                             \
    [[maybe_unused]] static const bool ZEK_BENCH_JOIN(benchTarget, __LINE__) =                                         \
        (::zek::bench::targets().push_back({measured, baseline, maximumRatio}), true)
