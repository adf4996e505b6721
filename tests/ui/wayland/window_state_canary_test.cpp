// Qt's own behaviour under a Wayland compositor, without the program's window-state
// guard: a fixed-size window asked to maximise, as Qt's own title bar asks, either ends
// the Wayland connection and the program with it (Qt 6.4) or takes the compositor's
// maximised size after all (Qt 6.8). Run in a child process of its own, which the first
// ends.
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr QSize kFixedSize{320, 200};
// How the child ends when the connection outlives the request.
constexpr int kKeptItsSize = 0;
constexpr int kLeftItsSize = 2;
// How Qt ends a program whose Wayland connection failed.
constexpr int kConnectionEnded = 1;

// Maximises a fixed-size window that has no guard, draws on, and says by its status
// whether the window kept its size.
[[noreturn]] void askAFixedSizeWindowToMaximise()
{
    QWidget window;
    window.setFixedSize(kFixedSize);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    for (int round = 0; round < 10; ++round) {
        QTest::qWait(100);
        window.repaint();
    }
    std::exit(window.size() == kFixedSize ? kKeptItsSize : kLeftItsSize);
}

bool endedOrLeftItsSize(int status)
{
    return WIFEXITED(status) && (WEXITSTATUS(status) == kConnectionEnded || WEXITSTATUS(status) == kLeftItsSize);
}

TEST(QtsOwnWaylandWindow, StillFailsAMaximisedFixedSizeWindow)
{
    // The child starts the test program afresh, with a Wayland connection of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(askAFixedSizeWindowToMaximise(), endedOrLeftItsSize, "")
        << "Qt " << qVersion()
        << " keeps a fixed-size window at its size through a maximise request now, and the connection: "
           "ui/workarounds/window_state_guard.* and its install in ui/workarounds/workarounds.cpp can go";
}

} // namespace
