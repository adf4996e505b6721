#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace velmora::bench {

// Google Benchmark's console report, followed by each of our figures over its baseline's:
// a benchmark named ".../ours/..." is set against the one named ".../form/..." beside it,
// by the median of its repetitions (or its one run), for its time and every counter.
// Benchmarks are told apart by the names they were registered with.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as Google Benchmark's own console report.
    RatioReporter();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figures {
        double time = 0.0;
        std::string timeUnit;
        std::map<std::string, double> counters;
    };
    void printRatios(const std::string& name, const Figures& ours, const Figures& baseline);

    std::map<std::string, Figures> figures_;
};

} // namespace velmora::bench
