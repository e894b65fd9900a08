// Runs the benchmark cases, then prints each target's ratio. Exits with 1 when a target is missed.
#include "targets.h"

#include "platform/ui/application.h"
#include "support/sandbox.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            // Processor time, and the best of any repetitions, are what other work on the machine disturbs least.
            // A case that waits for another process asks for elapsed time instead.
            const bool elapsed = run.run_name.time_type == "real_time";
            const double total = elapsed ? run.real_accumulated_time : run.cpu_accumulated_time;
            const double seconds = total / double(run.iterations);
            double& best = m_seconds.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

    bool printRatios() const
    {
        bool allMet = true;
        fmt::print("\n{:<58} {:>9} {:>9}\n", "Ratio", "Measured", "At most");
        for (const zek::bench::Target& target : zek::bench::targets()) {
            if (!m_seconds.contains(target.measured) || !m_seconds.contains(target.baseline))
                continue;
            const double ratio = m_seconds.at(target.measured) / m_seconds.at(target.baseline);
            const bool met = ratio <= target.maximumRatio;
            fmt::print("{:<58} {:>9.3f} {:>9.3f}  {}\n", target.measured + " : " + target.baseline, ratio,
                       target.maximumRatio, met ? "met" : "MISSED");
            allMet = allMet && met;
        }
        return allMet;
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const zek::test::Sandbox outer;
    const zek::Application application(argc, argv, "Benchmarks");
    const zek::test::Sandbox scripted; // made after the application, so that its prompts are the ones in force

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.printRatios() ? 0 : 1;
}
