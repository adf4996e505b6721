#include "ratio_reporter.h"

#include <cstdio>

#include <unistd.h>

namespace velmora::bench {
namespace {

const std::string kOurs = "/ours";
const std::string kBaseline = "/form";

// Whether a run ended in an error or was skipped: Google Benchmark 1.8 replaced the flag
// error_occurred of 1.7 (Debian 12) with skipped; whichever the library has is read.
template <typename Run>
auto failed(const Run& run, int) -> decltype(static_cast<bool>(run.skipped))
{
    return static_cast<bool>(run.skipped);
}
template <typename Run>
auto failed(const Run& run, long) -> decltype(static_cast<bool>(run.error_occurred))
{
    return static_cast<bool>(run.error_occurred);
}

// The figure a benchmark stands for: the median of its repetitions, or its single run.
bool isTheFigure(const benchmark::BenchmarkReporter::Run& run)
{
    if (failed(run, 0))
        return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    return run.repetitions <= 1;
}

} // namespace

RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!isTheFigure(run))
            continue;
        Figures& figures = figures_[run.run_name.function_name];
        figures.time = run.GetAdjustedRealTime();
        figures.timeUnit = benchmark::GetTimeUnitString(run.time_unit);
        for (const auto& [name, counter] : run.counters)
            figures.counters[name] = counter.value;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    bool headed = false;
    for (const auto& [name, ours] : figures_) {
        const std::size_t side = name.find(kOurs);
        if (side == std::string::npos)
            continue;
        const std::string baselineName = std::string(name).replace(side, kOurs.size(), kBaseline);
        const auto baseline = figures_.find(baselineName);
        if (baseline == figures_.end())
            continue;
        if (!headed)
            std::printf("\nOurs over the baseline (medians):\n");
        headed = true;
        printRatios(name, ours, baseline->second);
    }
    std::fflush(stdout);
}

void RatioReporter::printRatios(const std::string& name, const Figures& ours, const Figures& baseline)
{
    std::printf("  %-40s time %9.3f %s  baseline %9.3f %s  ratio %5.2fx\n", name.c_str(), ours.time,
                ours.timeUnit.c_str(), baseline.time, baseline.timeUnit.c_str(), ours.time / baseline.time);
    for (const auto& [counter, value] : ours.counters) {
        const auto other = baseline.counters.find(counter);
        if (other != baseline.counters.end() && other->second != 0.0)
            std::printf("  %-40s %-14s %9.3f  baseline %9.3f     ratio %5.2fx\n", "", counter.c_str(), value,
                        other->second, value / other->second);
    }
}

} // namespace velmora::bench
