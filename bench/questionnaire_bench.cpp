// One whole questionnaire in memory: four draws, four scorings, one report.
// The baseline does the bare minimum of the same shape (seeding a generator and
// drawing 36 numbers, building 51 short strings) so the ratio shows our overhead.
#include "core/descriptor_banks.h"
#include "core/item_draw.h"
#include "core/step_scoring.h"
#include "report/report.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace velmora;

void BM_Baseline(benchmark::State& state)
{
    std::mt19937 engine;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::uint32_t seed = 1;
    for (auto _ : state) {
        int sum = 0;
        for (int step = 0; step < 4; ++step) {
            engine.seed(seed++);
            for (int i = 0; i < 9; ++i)
                sum += static_cast<int>(uniform(engine) * 10.0);
        }
        std::vector<std::string> lines;
        lines.reserve(52);
        for (int i = 0; i < 51; ++i)
            lines.emplace_back("Work Style line of ordinary length");
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Baseline);

void BM_Questionnaire(benchmark::State& state)
{
    StandardUniformRandom random;
    TickStates ticks{};
    for (int row : {1, 2, 4, 6, 9})
        ticks[row] = true;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        AInt P2{};
        for (int d = 1; d <= dichotomy::count; ++d) {
            AList list{};
            MkRndList(list, random, seed++);
            ScoreStep(ticks, list, poleTable(Language::English, d), d, P2);
        }
        ReportLines report = composeReport(P2);
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_Questionnaire);

} // namespace
