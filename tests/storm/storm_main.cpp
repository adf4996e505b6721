// Monkey storm: random user actions on every open window of the program, with the
// answer record, the reports and the windows' lifetimes checked after each action.
#include "app/app_setup.h"
#include "gui_events.h"
#include "qt_messages.h"
#include "storm.h"
#include "storm_options.h"
#include "window_kinds.h"
#include "window_registry.h"

#include <QApplication>
#include <QElapsedTimer>

#include <iostream>

namespace {

velmora::storm::StormSummary runStorm(const velmora::storm::StormOptions& options)
{
    velmora::AInt P2{};
    velmora::storm::WindowRegistry registry(P2);
    // Opened as the program opens it: not freed on close, for closing it ends the run.
    velmora::test_support::openStartWindow(P2);
    velmora::test_support::settleDeletions();

    QElapsedTimer clock;
    clock.start();
    velmora::storm::Storm storm(options, P2, registry);
    storm.run();
    velmora::storm::StormSummary summary = storm.summary();
    summary.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    summary.windowsOpenedByKind = registry.openedByKind();

    velmora::ui::deleteRemainingWindows();
    velmora::test_support::settleDeletions();
    return summary;
}

} // namespace

int main(int argc, char* argv[])
{
    // As in the GUI tests: no display needed unless one is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmora::ui::configureApplication(app);

    std::string error;
    const auto options = velmora::storm::readOptions(QCoreApplication::arguments(), error);
    if (!options) {
        std::cerr << "velmora_storm: " << error << '\n'
                  << "usage: velmora_storm [--seed N] [--actions N] [--max-windows N]\n";
        return 2;
    }
    velmora::storm::watchQtMessages();
    const velmora::storm::StormSummary summary = runStorm(*options);
    velmora::storm::printSummary(summary, std::cout);
    return summary.violationCount == 0 ? 0 : 1;
}
