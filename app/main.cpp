/*
 * Takes one run from the command line to its exit status. Requests for information end it early,
 * and the style check comes before the application object, whose result the later steps need.
 */
#include "app/app_setup.h"
#include "app/command_line.h"
#include "app/designed_style.h"
#include "app/display_check.h"
#include "ui/windows/start_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = velmora::ui::answerInformationRequest(argc, argv))
        return *status;
    const bool styleChosen = velmora::ui::styleChosenByUser(argc, argv); // before Qt takes its options
    const std::unique_ptr<QApplication> app = velmora::ui::openApplication(argc, argv);
    if (!app)
        return 1; // it has said why
    velmora::ui::keepDesignedStyle(styleChosen);
    velmora::ui::configureApplication(*app);

    velmora::AInt P2{}; // the answers of this run, shared by every window
    auto* startWindow = new velmora::ui::StartWindow(P2);
    startWindow->show();
    velmora::ui::setWindowIconOnceShown(*startWindow);
    velmora::ui::scheduleQuitForSmokeTest();

    const int exitCode = QApplication::exec();
    // The windows have to go while P2 and the application still live; both are destroyed when main
    // returns.
    velmora::ui::deleteRemainingWindows();
    return exitCode;
}
