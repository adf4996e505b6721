// Run once per screen set-up (see CMakeLists.txt): whatever the screens, every window
// lies on the screen it opens on, and moves only when it must.
#include "gui_test_support.h"
#include "window_kind_table.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace velmora::ui::gui_test {
namespace {

// Where a window belongs: the screen under its designed position,
// else the primary screen.
QRect availableAreaFor(QPoint designedPosition)
{
    QScreen* screen = QGuiApplication::screenAt(designedPosition);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

std::string describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + ", "
           + std::to_string(r.y()) + ")";
}

// Along one axis: the frame [start, start + length) against the area; `wanted` is where
// the design put it. It moves only when it must, and then no further than to the edge.
void expectKeptInside(int start, int length, int wanted, int areaStart, int areaLength, const char* axis)
{
    SCOPED_TRACE(axis);
    if (length > areaLength) {
        EXPECT_EQ(start, areaStart) << "too large: its top-left corner stays on the screen";
        return;
    }
    EXPECT_GE(start, areaStart);
    EXPECT_LE(start + length, areaStart + areaLength);
    if (start < wanted) {
        EXPECT_EQ(start + length, areaStart + areaLength) << "moved back only as far as the far edge";
    }
    if (start > wanted) {
        EXPECT_EQ(start, areaStart) << "moved on only as far as the near edge";
    }
}

// Frame geometry to check against the area: inside it, or where it cannot be, its top-left
// corner on it.
void expectInside(const QRect& frame, const QRect& area)
{
    SCOPED_TRACE("frame " + describe(frame) + " on " + describe(area));
    EXPECT_GE(frame.x(), area.x());
    EXPECT_GE(frame.y(), area.y());
    if (frame.width() <= area.width()) {
        EXPECT_LE(frame.right(), area.right());
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(frame.bottom(), area.bottom());
    }
}

class ScreenFitTest : public GuiTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    // As in a run, where the start window is up before any other opens, a window already
    // shows the window manager's frame.
    static void showAnotherWindow()
    {
        auto* other = new QWidget;
        other->setGeometry(0, 0, 40, 30);
        other->show();
    }
};

TEST_P(ScreenFitTest, TheFirstWindowOfARunLiesOnTheScreenBeforeAnyFrameIsKnown)
{
    const WindowKind& kind = GetParam();
    expectInside(test_support::openWindowOf(kind, P2)->frameGeometry(), availableAreaFor(kind.designedPosition));
}

TEST_P(ScreenFitTest, TheWholeFrameLiesOnTheScreenItOpensOnMovedNoFurtherThanNeeded)
{
    const WindowKind& kind = GetParam();
    showAnotherWindow();
    QWidget* window = test_support::openWindowOf(kind, P2);
    const QRect frame = window->frameGeometry();
    const QRect area = availableAreaFor(kind.designedPosition);
    SCOPED_TRACE("frame " + describe(frame) + " on " + describe(area));
    expectKeptInside(frame.x(), frame.width(), kind.designedPosition.x(), area.x(), area.width(), "x");
    expectKeptInside(frame.y(), frame.height(), kind.designedPosition.y(), area.y(), area.height(), "y");
}

TEST_P(ScreenFitTest, WhereItFitsItOpensAtItsDesignedPositionAndASecondOneOnTop)
{
    const WindowKind& kind = GetParam();
    showAnotherWindow();
    QWidget* first = test_support::openWindowOf(kind, P2);
    const QRect designedFrame(kind.designedPosition, first->frameGeometry().size());
    if (!availableAreaFor(kind.designedPosition).contains(designedFrame))
        GTEST_SKIP() << "does not fit this screen where designed";
    EXPECT_EQ(first->frameGeometry().topLeft(), kind.designedPosition);
    QWidget* second = test_support::openWindowOf(kind, P2);
    EXPECT_EQ(second->frameGeometry(), first->frameGeometry());
}

TEST_P(ScreenFitTest, ItsClientSizeIsTheDesignedOneAndFixed)
{
    const WindowKind& kind = GetParam();
    QWidget* window = test_support::openWindowOf(kind, P2);
    EXPECT_EQ(window->size(), kind.clientSize);
    EXPECT_EQ(window->minimumSize(), kind.clientSize);
    EXPECT_EQ(window->maximumSize(), kind.clientSize);
    window->resize(kind.clientSize * 2);
    EXPECT_EQ(window->size(), kind.clientSize);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->maximumSize(), window->windowHandle()->minimumSize())
        << "the window system is told no resize, so it offers no maximise either";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ScreenFitTest, ::testing::ValuesIn(everyWindowKind()), kindName);

} // namespace
} // namespace velmora::ui::gui_test
