// The main of every GUI test program: real widgets, and no display needed unless asked for.
#include "app/app_setup.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC 12's LeakSanitizer, looking for pointers in every thread's dynamic TLS, reads a stale
// block range once Qt has loaded and let go of plugins, and its tracer then dies with
// signal 11 (seen with the English trait window's tests). Leaving TLS out of the search
// avoids that; the only blocks TLS alone keeps alive are GLib's per-thread ones, which
// are not ours to free.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n";
}
#endif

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
