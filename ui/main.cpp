#include "app_setup.h"
#include "start_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmora::ui::configureApplication(app);

    velmora::AInt P2{}; // the answers of this run, shared by every window
    auto* startWindow = new velmora::ui::TForm2(P2);
    startWindow->show();
    velmora::ui::scheduleQuitForSmokeTest();

    const int exitCode = QApplication::exec();
    velmora::ui::deleteRemainingWindows();
    return exitCode;
}
