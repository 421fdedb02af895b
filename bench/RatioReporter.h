#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace benchsupport {

/// Console output as usual, plus each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions the median stands for the benchmark.
            if (run.run_type == Run::RT_Iteration && !medians.count(run.run_name.str()))
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[run.run_name.str()] = run.GetAdjustedRealTime();
                medians.insert(run.run_name.str());
            }
        }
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
    /// Time of the benchmark whose name starts with `name` (names carry "/repeats:N"); 0 when absent.
    double TimeOf(const std::string& name) const {
        for (const auto& [key, time] : times)
            if (key.rfind(name, 0) == 0) return time;
        return 0;
    }

    std::map<std::string, double> times;
    std::set<std::string> medians;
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
