// The compositor's own maximise and full-screen keys: weston's desktop shell maximises
// the window that has the keyboard on Super+Shift+M and makes it full screen on
// Super+Shift+F, the program asking nothing (with-weston.sh --keys draws weston into a
// private X server, where xdotool presses them as a user would). The start window, and
// a step window with its rows ticked and a field typed into, each come back to the
// normal state at their designed size, fixed there, with the answers as they were, and
// the program keeps running (a fatal protocol error would end the test program).
#include "gui_test_support.h"
#include "wayland_test_support.h"
#include "window_oracle.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWindow>

#include <ostream>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowKind;

// A key of the compositor's and the state it puts the window in.
struct CompositorKey {
    const char* keys; // as xdotool names them
    Qt::WindowState state;
    const char* name;
};

void PrintTo(const CompositorKey& key, std::ostream* out)
{
    *out << key.keys;
}

// Presses the keys on the X server weston draws into; false when xdotool could not.
bool press(const char* keys)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("VELMORA_COMPOSITOR_KEYS_DISPLAY"));
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Every state the compositor has put the window in since this began watching, as Qt
// reports it: the program itself only ever asks to leave a state.
class StatesReported {
public:
    explicit StatesReported(QWidget* window)
    {
        QObject::connect(window->windowHandle(), &QWindow::windowStateChanged, &context_,
                         [this](Qt::WindowState state) { seen_ |= state; });
    }

    bool cameTo(Qt::WindowState state) const
    {
        return QTest::qWaitFor([&] { return seen_.testFlag(state); }, 5000);
    }

private:
    QObject context_;
    Qt::WindowStates seen_;
};

class CompositorKeyTest : public WaylandTest, public ::testing::WithParamInterface<CompositorKey> {
protected:
    // Waits until the compositor has shown the window and given it the keyboard: its keys
    // act on the window that has it.
    static void waitUntilActive(QWidget* window)
    {
        waitUntilShown(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 5000))
            << "the compositor gave the window no keyboard";
        letTheCompositorAnswer(window);
    }

    // Presses the compositor's key on the window and waits until its state has come and
    // gone again.
    void pressOn(QWidget* window, QSize designedSize)
    {
        const StatesReported states(window);
        ASSERT_TRUE(press(GetParam().keys)) << "xdotool pressed no key";
        ASSERT_TRUE(states.cameTo(GetParam().state)) << "the compositor did not act on " << GetParam().keys;
        letTheCompositorAnswer(window);
        EXPECT_TRUE(settlesBackAt(window, designedSize)) << "the window stayed in the state, or at another size";
        letTheCompositorAnswer(window);
        EXPECT_TRUE(window->isVisible());
        expectFixedAt(window, designedSize);
    }
};

TEST_P(CompositorKeyTest, LeavesTheStartWindowAtItsDesignedSize)
{
    const WindowKind& kind = test_support::windowKind(WindowRole::Start, Language::English);
    QWidget* start = test_support::openStartWindow(P2);
    waitUntilActive(start);
    pressOn(start, kind.clientSize);
}

// The guard asks once per stay in the state: the key pressed again on the same window,
// once it came back, is left again.
TEST_P(CompositorKeyTest, LeavesTheStartWindowAgainAtTheSecondPress)
{
    const WindowKind& kind = test_support::windowKind(WindowRole::Start, Language::English);
    QWidget* start = test_support::openStartWindow(P2);
    waitUntilActive(start);
    pressOn(start, kind.clientSize);
    pressOn(start, kind.clientSize);
}

TEST_P(CompositorKeyTest, LeavesAStepWindowAtItsDesignedSizeWithItsAnswers)
{
    const OpenedStep step = openStepTwoOverTheStartWindow(P2);
    waitUntilActive(step.window);
    const StepAnswers given = answerByHand(step.window);

    pressOn(step.window, step.kind.clientSize);

    expectAnswersKept(step.window, given, step.kind, P2, step.before);
}

INSTANTIATE_TEST_SUITE_P(WestonsKeys, CompositorKeyTest,
                         ::testing::Values(CompositorKey{"super+shift+m", Qt::WindowMaximized, "Maximise"},
                                           CompositorKey{"super+shift+f", Qt::WindowFullScreen, "FullScreen"}),
                         [](const ::testing::TestParamInfo<CompositorKey>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace velmora::ui::gui_test
