// The windows as a client of a real Wayland compositor (weston, started by with-weston.sh):
// each opens at its designed size, a whole run works, and a maximise request on any window
// leaves the program running with its answers as they were. A fatal protocol error ends
// the whole test program (Qt exits with status 1), so a crash fails the CTest test even
// where no single check could see it.
#include "expected_answers.h"
#include "gui_test_support.h"
#include "wayland_test_support.h"
#include "window_oracle.h"

#include <QTest>
#include <QWindow>

namespace velmora::ui::gui_test {
namespace {

using test_support::everyWindowKind;
using test_support::WindowKind;

class WaylandWindow : public WaylandTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    QWidget* openIt()
    {
        QWidget* window = test_support::openWindowOf(GetParam(), P2);
        waitUntilShown(window);
        return window;
    }
};

TEST_P(WaylandWindow, OpensAtItsDesignedSize)
{
    QWidget* window = openIt();
    letTheCompositorAnswer(window);
    EXPECT_EQ(window->size(), GetParam().clientSize);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->size(), GetParam().clientSize);
    // What the window asks of its frame: neither maximise nor full screen.
    EXPECT_FALSE(window->windowHandle()->flags() & (Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
}

// The request goes out as Qt's own title bar sends it when its maximise button is
// clicked: QWindow::setWindowStates on the window's QWindow, which Qt's Wayland plugin
// turns into xdg_toplevel.set_maximized, and weston answers with a maximised configure.
TEST_P(WaylandWindow, SurvivesAMaximiseRequestWithItsAnswers)
{
    const AInt given{{1, 0, 1, 1}};
    P2 = given;
    QWidget* window = openIt();
    letTheCompositorAnswer(window);

    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    letTheCompositorAnswer(window);

    EXPECT_TRUE(settlesBackAt(window, GetParam().clientSize));
    letTheCompositorAnswer(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), GetParam().clientSize);
    expectFixedAt(window, GetParam().clientSize);
    EXPECT_EQ(P2, given);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WaylandWindow, ::testing::ValuesIn(everyWindowKind()), kindName);

// Full screen, asked the same way: weston would accept the smaller surface, but the
// window still comes back to its designed size in the normal state.
TEST_F(WaylandTest, AFullScreenRequestEndsInTheNormalState)
{
    QWidget* start = test_support::openStartWindow(P2);
    waitUntilShown(start);
    const QSize designed = start->size();
    start->windowHandle()->setWindowStates(Qt::WindowFullScreen);
    letTheCompositorAnswer(start);
    EXPECT_TRUE(settlesBackAt(start, designed));
    expectFixedAt(start, designed);
}

// Each stay in the state is left, not only the first: the title bar's button clicked again,
// or a second request, after the window came back, ends in the normal state too.
class RepeatedRequest : public WaylandTest, public ::testing::WithParamInterface<Qt::WindowState> {};

TEST_P(RepeatedRequest, IsLeftEveryTime)
{
    QWidget* start = test_support::openStartWindow(P2);
    waitUntilShown(start);
    const QSize designed = start->size();
    for (int time = 1; time <= 2; ++time) {
        start->windowHandle()->setWindowStates(GetParam());
        letTheCompositorAnswer(start);
        EXPECT_TRUE(settlesBackAt(start, designed)) << "asked the " << time << ". time, the window stayed";
        expectFixedAt(start, designed);
    }
}

INSTANTIATE_TEST_SUITE_P(BothStates, RepeatedRequest, ::testing::Values(Qt::WindowMaximized, Qt::WindowFullScreen),
                         [](const ::testing::TestParamInfo<Qt::WindowState>& info) {
                             return std::string(info.param == Qt::WindowMaximized ? "Maximised" : "FullScreen");
                         });

// Start, main, one step with five ticks and Submit, the results, the trait selection and
// its Process: the answers reach the record, and every window opened on the way.
TEST_F(WaylandTest, AWholeRunWorks)
{
    const QString mainClass = windowClass(WindowRole::Main, Language::English);
    const QString stepClass = windowClass(WindowRole::Step, Language::English, 1);
    const QString resultsClass = windowClass(WindowRole::Results, Language::English);
    const QString traitClass = windowClass(WindowRole::Trait, Language::English);

    QWidget* start = test_support::openStartWindow(P2);
    waitUntilShown(start);
    QWidget* main = windowOpenedBy(mainClass, [&] { click(start, QStringLiteral("Button1")); });
    waitUntilShown(main);

    QWidget* step = windowOpenedBy(stepClass, [&] { click(main, QStringLiteral("Button2")); });
    waitUntilShown(step);
    const test_support::ShownTexts shown = test_support::readShownTexts(*step);
    for (int row : {2, 3, 4, 6, 7})
        click(step, QStringLiteral("CheckBox%1").arg(row));
    const std::optional<std::int32_t> pole = test_support::polePickedByTicks(*step, shown, Language::English, 1);
    ASSERT_TRUE(pole.has_value());
    click(step, QStringLiteral("Button1"));
    settleDeletions();
    EXPECT_EQ(P2[1], *pole);

    QWidget* results = windowOpenedBy(resultsClass, [&] { click(main, QStringLiteral("Button6")); });
    waitUntilShown(results);
    EXPECT_EQ(memoOpening(*results), expectedMemoOpening(P2));

    QWidget* traits = windowOpenedBy(traitClass, [&] { click(main, QStringLiteral("Button7")); });
    waitUntilShown(traits);
    for (int group = 1; group <= 4; ++group)
        click(traits, QStringLiteral("RadioGroup%1Item1").arg(group));
    QWidget* report = windowOpenedBy(resultsClass, [&] { click(traits, QStringLiteral("Button1")); });
    waitUntilShown(report);
    EXPECT_EQ(P2, (AInt{{1, 1, 1, 1}}));
    EXPECT_EQ(memoOpening(*report), expectedMemoOpening(P2));
}

} // namespace
} // namespace velmora::ui::gui_test
