// The windows under a compositor that decides their state itself: weston's kiosk shell
// (with-weston.sh --kiosk) makes every top-level window full screen at the screen's size
// by its own configure as the window maps, the program asking nothing, and answers a
// request to leave the state with full screen again. Each window stays at its designed
// size, fixed there, the program keeps running (a fatal protocol error would end the
// test program), and a step window keeps the answers given while the compositor holds
// it full screen.
#include "gui_test_support.h"
#include "wayland_test_support.h"
#include "window_oracle.h"

#include <QTest>
#include <QWindow>

namespace velmora::ui::gui_test {
namespace {

using test_support::everyWindowKind;
using test_support::WindowKind;

// Whether the compositor's full-screen state has reached the window, as Qt last heard
// it from the compositor: without it the test would prove nothing.
bool heldFullScreen(QWidget* window)
{
    return QTest::qWaitFor([&] { return window->windowHandle()->windowStates() & Qt::WindowFullScreen; }, 5000);
}

class KioskWindow : public WaylandTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(KioskWindow, StaysAtItsDesignedSizeWhenTheCompositorMakesItFullScreen)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    waitUntilShown(window);
    ASSERT_TRUE(heldFullScreen(window)) << "the compositor did not make the window full screen: not the kiosk shell?";
    letTheCompositorAnswer(window);

    EXPECT_TRUE(window->isVisible());
    expectFixedAt(window, GetParam().clientSize);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KioskWindow, ::testing::ValuesIn(everyWindowKind()), kindName);

// The start window open behind it, as in a run; another window opened on top of the step
// window and closed again has the compositor configure it once more.
TEST_F(WaylandTest, AStepWindowKeepsItsAnswersWhileTheCompositorHoldsItFullScreen)
{
    const OpenedStep opened = openStepTwoOverTheStartWindow(P2);
    QWidget* step = opened.window;
    waitUntilShown(step);
    ASSERT_TRUE(heldFullScreen(step)) << "the compositor did not make the window full screen: not the kiosk shell?";
    letTheCompositorAnswer(step);
    const StepAnswers given = answerByHand(step);

    QWidget* above = test_support::openWindowOf(test_support::windowKind(WindowRole::Results, Language::English), P2);
    waitUntilShown(above);
    letTheCompositorAnswer(step);
    above->close();
    settleDeletions();
    letTheCompositorAnswer(step);

    ASSERT_TRUE(step->isVisible());
    expectFixedAt(step, opened.kind.clientSize);
    expectAnswersKept(step, given, opened.kind, P2, opened.before);
}

} // namespace
} // namespace velmora::ui::gui_test
