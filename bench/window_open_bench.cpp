// How much our windows cost over plain Qt. Each kind of window is opened up to its first
// paint the program's way ("ours") and as its own form set up by plain Qt, uic's code
// ("form"); fresh processes then give the cold start-up and the peak memory with one of
// each window open. Google Benchmark repeats each, interleaves the repetitions of all of
// them at random, so that both sides meet the same machine load, and takes medians; the
// ratios that follow its report are the result: absolute times depend on the machine far
// more than the ratio does.
//
//   window_open_bench [--benchmark_filter=REGEX] [--benchmark_repetitions=N] ...
// Names: open/KIND/ours|form/warm|cold, fresh/KIND/ours|form, peak/ours|form. A filter
// for one name opens one side of one kind alone, for a profiler.
#include "app/app_setup.h"
#include "support/fresh_process.h"
#include "support/offscreen_platform.h"
#include "support/ratio_reporter.h"
#include "support/window_paint_watch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <exception>
#include <string>
#include <vector>

namespace {

using namespace velmora::bench;

// Warm: a picture decoded once is served from QPixmapCache on later openings.
// Cold: the cache is emptied before every opening, so each one decodes its JPEG.
// Either way both sides get the same treatment.
enum class PictureCache { Warm, Cold };

constexpr int kOpeningsPerRepetition = 10;

// One opening, the window closed and destroyed again.
TimedOpening openOnce(WindowPaintWatch& watch, const std::function<QWidget*()>& open, PictureCache cache)
{
    if (cache == PictureCache::Cold)
        QPixmapCache::clear();
    const TimedOpening opening = timeFirstPaint(watch, open);
    closeAndDestroy(opening.window);
    return opening;
}

// Timed to the end of the first paint, when the controls are drawn too; the moment the
// window's own paint event arrives is a counter beside it.
void openWindows(benchmark::State& state, WindowPaintWatch& watch, const std::function<QWidget*()>& open,
                 PictureCache cache)
{
    // The first opening of a repetition meets what the other benchmarks left: not timed.
    if (!openOnce(watch, open, cache).painted) {
        state.SkipWithError("a window never painted");
        return;
    }
    double toPaintEventMs = 0.0;
    for (auto _ : state) {
        const TimedOpening opening = openOnce(watch, open, cache);
        if (!opening.painted) {
            state.SkipWithError("a window never painted");
            break;
        }
        state.SetIterationTime(opening.toFramePaintedMs / 1000.0);
        toPaintEventMs += opening.toPaintEventMs;
    }
    state.counters["to_paint_event_ms"] = benchmark::Counter(toPaintEventMs, benchmark::Counter::kAvgIterations);
}

// A fresh process meets everything cold: fonts, style and pictures.
void freshStartup(benchmark::State& state, const std::string& kindName, Side side)
{
    for (auto _ : state) {
        try {
            const std::vector<double> figures = runFresh(freshStartupArguments(kindName, side));
            state.SetIterationTime(figures.at(1) / 1000.0);
            state.counters["to_paint_event_ms"] = figures.at(0);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

// Timed as the whole fresh process; its peak resident memory is the counter.
void freshPeak(benchmark::State& state, Side side)
{
    for (auto _ : state) {
        try {
            QElapsedTimer clock;
            clock.start();
            const std::vector<double> figures = runFresh(freshPeakArguments(side));
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
            state.counters["peak_resident_MB"] = figures.at(0);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

void registerOpenings(WindowPaintWatch& watch, const std::vector<WindowPair>& kinds)
{
    for (const WindowPair& kind : kinds) {
        for (const PictureCache cache : {PictureCache::Warm, PictureCache::Cold}) {
            for (const Side side : {Side::Ours, Side::Baseline}) {
                const std::string name = "open/" + kind.name + "/" + sideName(side) + "/"
                                         + (cache == PictureCache::Warm ? "warm" : "cold");
                benchmark::RegisterBenchmark(name.c_str(), openWindows, std::ref(watch), opener(kind, side), cache)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(kOpeningsPerRepetition);
            }
        }
    }
}

void registerFreshProcesses()
{
    for (const Side side : {Side::Ours, Side::Baseline}) {
        for (const char* kind : {"start-up", "start"}) {
            const std::string name = std::string("fresh/") + kind + "/" + sideName(side);
            benchmark::RegisterBenchmark(name.c_str(), freshStartup, std::string(kind), side)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
        benchmark::RegisterBenchmark((std::string("peak/") + sideName(side)).c_str(), freshPeak, side)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    // Fifteen repetitions, interleaved, medians and the like only, unless the command line
    // says otherwise: a later flag wins.
    char repetitions[] = "--benchmark_repetitions=15";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {repetitions, interleave, aggregatesOnly});
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    QApplication app(count, arguments.data());
    QCommandLineParser parser;
    parser.addOptions(freshRunOptions());
    parser.process(app);
    if (runFreshMeasurement(app, parser))
        return 0;

    velmora::ui::configureApplication(app);
    velmora::AInt P2{};
    std::vector<WindowPair> kinds = windowKinds(P2);
    kinds.insert(kinds.begin(), startUp(P2));
    WindowPaintWatch watch;
    registerOpenings(watch, kinds);
    registerFreshProcesses();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    velmora::ui::deleteRemainingWindows();
    return 0;
}
