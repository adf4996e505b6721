// The main of every GUI test program: real widgets, and no display needed unless asked for.
#include "app/app_setup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Set before QApplication exists; QT_QPA_PLATFORM=xcb in the environment still shows the windows.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A Windows program with no console window of its own sends Qt's messages to the
    // debugger; death tests read them from stderr. (Wine hands no QT_ variable through
    // from the host, so both are set here rather than by CTest.)
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QApplication app(argc, argv);
    velmora::ui::configureApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
