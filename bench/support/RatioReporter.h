#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// The console report followed by one line per case giving its time as a ratio
// of the baseline's: the case whose name holds "Baseline" and ran last before
// it, in the same process. The bench gives the caption that says what the
// baseline is, e.g. "x plain copies of the same files".
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string caption) : caption_(std::move(caption)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregates of repetitions and failed runs carry no time to compare.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)
                continue;
            // Seconds per iteration, so that cases shown in different units compare.
            const double seconds = run.real_accumulated_time / double(run.iterations);
            if (run.benchmark_name().find("Baseline") != std::string::npos)
                baseline_ = seconds;
            else if (baseline_ > 0)
                ratios_.emplace_back(run.benchmark_name(), seconds / baseline_);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, ratio] : ratios_)
            std::printf("%s: %.3f %s\n", name.c_str(), ratio, caption_.c_str());
    }

private:
    std::string caption_;
    double baseline_ = 0;
    std::vector<std::pair<std::string, double>> ratios_;
};
