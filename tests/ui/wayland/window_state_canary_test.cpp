// Qt's own behaviour under a Wayland compositor, without the program's window-state
// guard: a fixed-size window asked to maximise, as Qt's own title bar asks, either ends
// the Wayland connection and the program with it (Qt 6.4) or takes the compositor's
// maximised size after all (Qt 6.8). Run in a child process of its own, which the first
// ends. And where the guard hears of a configure before Qt applies it: a call queued on
// Qt's Wayland window object, known by its class name.
#include <QCoreApplication>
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

// Every call queued on an object of Qt's Wayland window class while this watches.
class QueuedOnWaylandWindows final : public QObject {
public:
    QueuedOnWaylandWindows() { QCoreApplication::instance()->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && receiver->inherits("QtWaylandClient::QWaylandWindow"))
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

TEST(QtsOwnWaylandWindow, QueuesItsConfiguresOnAnObjectOfThatClass)
{
    QWidget window;
    window.resize(kFixedSize);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QueuedOnWaylandWindows queued;
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return queued.count() > 0; }, 5000))
        << "Qt " << qVersion()
        << " queues no call on a QtWaylandClient::QWaylandWindow as the compositor's maximised configure comes: "
           "ui/workarounds/window_state_guard.cpp (isQtsWaylandWindow) no longer hears of a configure before Qt "
           "applies it";
}

} // namespace
