// Qt's own behaviour under a Wayland compositor, without the program's window-state
// guard: a fixed-size window asked to maximise, as Qt's own title bar asks, ends the
// Wayland connection and the program with it. Run in a child process of its own, which
// the failure ends.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Maximises a fixed-size window that has no guard, draws on, and ends with status 0 if
// the connection outlives it.
[[noreturn]] void askAFixedSizeWindowToMaximise()
{
    QWidget window;
    window.setFixedSize(320, 200);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    for (int round = 0; round < 10; ++round) {
        QTest::qWait(100);
        window.repaint();
    }
    std::exit(0);
}

TEST(QtsOwnWaylandWindow, StillEndsTheConnectionOnAMaximisedFixedSizeWindow)
{
    // The child starts the test program afresh, with a Wayland connection of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(askAFixedSizeWindowToMaximise(), ::testing::ExitedWithCode(1), "Wayland connection")
        << "Qt " << qVersion()
        << " survives a maximise request on a fixed-size window now: ui/workarounds/window_state_guard.* and its "
           "install in ui/workarounds/workarounds.cpp can go";
}

} // namespace
