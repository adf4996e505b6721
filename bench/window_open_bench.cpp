// How much our windows cost over plain Qt. Each window is opened up to its first
// paint the program's way and as its own form set up by plain Qt (uic's code), in turns within this one
// run, so both meet the same machine load; fresh processes then give the cold
// start-up and the peak memory with one of each window open. Ratios are the result:
// absolute times depend on the machine far more than the ratio does.
//
//   window_open_bench [--samples N] [--runs N] [--kind NAME]
//   window_open_bench --kind NAME --side ours|form [--cold] [--samples N]
// The second form opens one side only and prints its medians, for a profiler.
#include "app/app_setup.h"
#include "support/command_line.h"
#include "support/fresh_process.h"
#include "support/offscreen_platform.h"
#include "support/opening_comparison.h"
#include "support/ratio_line.h"
#include "support/window_paint_watch.h"

#include <QApplication>

#include <cstdio>
#include <exception>

namespace {

using namespace velmora::bench;

struct Options {
    int samples;
    int runs;
    std::string kind;
    QString side;
    PictureCache cache;
};

struct CommandLineOptions {
    QCommandLineOption samples{QStringLiteral("samples"), QStringLiteral("Openings per side and kind (101)."),
                               QStringLiteral("N")};
    QCommandLineOption runs{QStringLiteral("runs"), QStringLiteral("Fresh processes per side (11)."),
                            QStringLiteral("N")};
    QCommandLineOption kind{QLatin1String(kKindOptionName), QStringLiteral("Only this kind of window."),
                            QStringLiteral("NAME")};
    QCommandLineOption side{QStringLiteral("side"), QStringLiteral("Open only one side: ours or form."),
                            QStringLiteral("SIDE")};
    QCommandLineOption cold{QStringLiteral("cold"), QStringLiteral("With --side: empty the picture cache every time.")};
};

void addOptions(QCommandLineParser& parser, const CommandLineOptions& offered)
{
    parser.setApplicationDescription(
        QStringLiteral("How much the program's windows cost over the same windows built in plain Qt."));
    parser.addHelpOption();
    parser.addOptions({offered.samples, offered.runs, offered.kind, offered.side, offered.cold});
    parser.addOptions(freshRunOptions());
}

Options optionsOf(const QCommandLineParser& parser, const CommandLineOptions& offered)
{
    return {positiveNumber(parser, offered.samples, 101), positiveNumber(parser, offered.runs, 11),
            parser.value(offered.kind).toStdString(), parser.value(offered.side),
            parser.isSet(offered.cold) ? PictureCache::Cold : PictureCache::Warm};
}

void printComparison(const WindowPair& kind, int samples, PictureCache cache)
{
    WindowPaintWatch watch;
    const OpeningComparison times = compareOpenings(watch, kind, samples, cache);
    printRatioLine({kind.name + ", to paint event", times.ours.toPaintEvent, times.baseline.toPaintEvent, "ms"});
    printRatioLine({kind.name + ", to frame painted", times.ours.toFramePainted, times.baseline.toFramePainted, "ms"});
}

void printComparisons(const std::vector<WindowPair>& kinds, int samples)
{
    std::printf("\nIn this process, median of %d openings per side in turns; baseline for start-up: a bare window\n"
                "of the start window's size with its picture; for each kind: its own form set up by uic's code, with its picture\n",
                samples);
    std::printf("Pictures warm: decoded once, then served from QPixmapCache, on both sides\n");
    for (const WindowPair& kind : kinds)
        printComparison(kind, samples, PictureCache::Warm);
    std::printf("Pictures cold: QPixmapCache emptied before every opening, on both sides\n");
    for (const WindowPair& kind : kinds)
        printComparison(kind, samples, PictureCache::Cold);
}

void printFreshStartup(const std::string& kindName, int runs)
{
    const FreshFigures startup =
        rerunInTurns([&](Side side) { return freshStartupArguments(kindName, side); }, runs);
    printRatioLine({"cold " + kindName + ", to paint event", median(startup.ours.at(0)),
                    median(startup.baseline.at(0)), "ms"});
    printRatioLine({"cold " + kindName + ", to frame painted", median(startup.ours.at(1)),
                    median(startup.baseline.at(1)), "ms"});
}

void printFreshProcesses(int runs)
{
    std::printf("\nFresh processes, everything cold, median of %d runs per side in turns\n", runs);
    printFreshStartup("start-up", runs);
    printFreshStartup("start", runs);
    const FreshFigures peak = rerunInTurns(&freshPeakArguments, runs);
    printRatioLine({"peak resident, all kinds open", median(peak.ours.at(0)), median(peak.baseline.at(0)), "MB"});
}

void printOneSide(const Options& options, const WindowPair& kind)
{
    WindowPaintWatch watch;
    const Side side = options.side == QStringLiteral("ours") ? Side::Ours : Side::Baseline;
    const OpeningMedians ms = medianOpenings(watch, opener(kind, side), options.samples, options.cache);
    std::printf("%s, %s, median of %d openings: %.3f ms to paint event, %.3f ms to frame painted\n",
                kind.name.c_str(), qPrintable(options.side), options.samples, ms.toPaintEvent, ms.toFramePainted);
}

void runBenchmarks(const Options& options)
{
    velmora::AInt P2{};
    if (!options.kind.empty() && !options.side.isEmpty()) {
        printOneSide(options, kindNamed(P2, options.kind));
        return;
    }
    std::printf("Velmora windows against plain Qt, offscreen platform\n");
    if (!options.kind.empty()) {
        printComparisons({kindNamed(P2, options.kind)}, options.samples);
        return;
    }
    std::vector<WindowPair> kinds = windowKinds(P2);
    kinds.insert(kinds.begin(), startUp(P2));
    printComparisons(kinds, options.samples);
    printFreshProcesses(options.runs);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const CommandLineOptions offered;
    addOptions(parser, offered);
    parser.process(app);
    try {
        if (runFreshMeasurement(app, parser))
            return 0;
        velmora::ui::configureApplication(app);
        runBenchmarks(optionsOf(parser, offered));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_open_bench: %s\n", error.what());
        return 1;
    }
    velmora::ui::deleteRemainingWindows();
    return 0;
}
