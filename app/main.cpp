#include "app/app_setup.h"
#include "app/command_line.h"
#include "app/designed_style.h"
#include "app/display_check.h"
#include "ui/forms/start_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const velmora::ui::CommandLine commandLine = velmora::ui::readCommandLine(argc,
                                                                              argv); // before Qt takes its options
    if (const std::optional<int> status = velmora::ui::answerInformationRequest(commandLine, argc, argv))
        return *status;
    int qtArgc = commandLine.qtArgumentCount; // Qt keeps it as long as the application lives
    const std::unique_ptr<QApplication> app = velmora::ui::openApplication(commandLine, qtArgc, argv);
    if (!app)
        return 1; // it has said why
    velmora::ui::keepDesignedStyle(velmora::ui::styleChosenByUser(commandLine));
    velmora::ui::configureApplication(*app);

    velmora::AInt P2{}; // the answers of this run, shared by every window
    auto* startWindow = new velmora::ui::StartWindow(P2);
    startWindow->show();
    velmora::ui::setWindowIconOnceShown(*startWindow);
    velmora::ui::scheduleQuitForSmokeTest();

    const int exitCode = QApplication::exec();
    velmora::ui::deleteRemainingWindows();
    return exitCode;
}
