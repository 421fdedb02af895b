#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

/// Console output as usual, plus each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    /// Prints every other run's time as a multiple of `baseline`'s.
    void PrintRatios(const std::string& baseline, const char* title) const {
        auto base = times.find(baseline);
        if (base == times.end() || base->second <= 0) return;
        std::printf("\n%s\n", title);
        for (const auto& [name, time] : times)
            if (name != baseline) std::printf("  %-36s %8.2fx\n", name.c_str(), time / base->second);
    }
    std::map<std::string, double> times;
};

/// Runs the registered benchmarks with a RatioReporter and returns it.
inline int RunWithRatios(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
