// Opens and closes every kind of window over and over: whatever one opening leaves
// behind piles up here, so resident memory should stay flat once the first cycles
// have warmed Qt's caches. It prints the figures; reading them is the reader's part.
//   window_memory_bench [--cycles N]
#include "app/app_setup.h"
#include "support/command_line.h"
#include "support/offscreen_platform.h"
#include "support/resident_memory.h"
#include "support/window_kinds.h"
#include "support/window_paint_watch.h"

#include <QApplication>

#include <cstdio>

namespace {

using namespace velmora::bench;

constexpr int kSettlingCycles = 10;
constexpr int kReportEvery = 100;

// Each window is shown, painted, closed and destroyed before the next one opens.
bool runCycle(WindowPaintWatch& watch, const std::vector<WindowPair>& kinds)
{
    for (const WindowPair& kind : kinds) {
        const TimedOpening opening = timeFirstPaint(watch, kind.openOurs);
        closeAndDestroy(opening.window);
        if (!opening.painted)
            return false;
    }
    return true;
}

void printResident(int cycle)
{
    std::printf("after cycle %4d: resident %8.2f MB\n", cycle, megabytes(residentBytes()));
    std::fflush(stdout);
}

void printGrowth(double settledMB, double finalMB, int cycles)
{
    std::printf("windows left over: %lld\n", static_cast<long long>(QApplication::topLevelWidgets().size()));
    std::printf("growth from cycle %d to cycle %d: %.2f MB\n", kSettlingCycles, cycles, finalMB - settledMB);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    velmora::ui::configureApplication(app);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Resident memory while every kind of window opens and closes."));
    parser.addHelpOption();
    const QCommandLineOption cyclesOption(QStringLiteral("cycles"), QStringLiteral("Cycles to run (1000)."),
                                          QStringLiteral("N"));
    parser.addOption(cyclesOption);
    parser.process(app);
    const int cycles = positiveNumber(parser, cyclesOption, 1000);

    velmora::AInt P2{};
    const std::vector<WindowPair> kinds = windowKinds(P2);
    WindowPaintWatch watch;
    std::printf("each cycle opens and closes %zu windows, offscreen\n", kinds.size());
    double settledMB = 0.0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!runCycle(watch, kinds)) {
            std::fprintf(stderr, "window_memory_bench: a window never painted\n");
            return 1;
        }
        if (cycle == kSettlingCycles)
            settledMB = megabytes(residentBytes());
        if (cycle == 1 || cycle == kSettlingCycles || cycle % kReportEvery == 0)
            printResident(cycle);
    }
    printGrowth(settledMB, megabytes(residentBytes()), cycles);
    return 0;
}
