// The windows on a Wayland desktop with an X server beside the compositor (weston with
// XWayland, started by with-weston.sh --xwayland): started the way the program starts,
// with no platform named, they run on X11 and each opens at its designed place, which
// weston honours for an X11 window and decides for itself for a Wayland one. Where each
// window stands is read from what weston shows (its screenshot), not from what Qt
// believes: XWayland's own coordinates say nothing of the place on the screen.
#include "app/app_setup.h"
#include "app/display_check.h"
#include "window_kinds.h"
#include "window_oracle.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace velmora::ui {
namespace {

using test_support::WindowKind;

// How far below and right of the frame's corner the window's content may start: a title
// bar and a border, as any compositor draws them.
constexpr int kFrameReachX = 24;
constexpr int kFrameReachY = 64;

// What the compositor shows now, from weston's own screenshooter (weston runs with
// --debug for it). Null when weston took none.
QImage screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (shots.isEmpty())
        return {};
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

// The share of sampled pixels of the window's own picture that the screen shows with its
// top-left corner at `at`.
double likeness(const QImage& screen, const QImage& window, QPoint at)
{
    int same = 0;
    int sampled = 0;
    for (int y = 0; y < window.height(); y += 5) {
        for (int x = 0; x < window.width(); x += 7) {
            const QPoint onScreen = at + QPoint(x, y);
            if (!screen.rect().contains(onScreen))
                continue;
            ++sampled;
            same += screen.pixel(onScreen) == window.pixel(x, y) ? 1 : 0;
        }
    }
    return sampled == 0 ? 0.0 : double(same) / sampled;
}

struct Found {
    QPoint at;
    double likeness = 0.0;
};

// Where the window's content stands within a frame's reach of the frame corner `corner`.
Found contentNear(const QImage& screen, const QImage& window, QPoint corner)
{
    Found best;
    for (int dy = 0; dy <= kFrameReachY; ++dy) {
        for (int dx = 0; dx <= kFrameReachX; ++dx) {
            const double score = likeness(screen, window, corner + QPoint(dx, dy));
            if (score > best.likeness)
                best = {corner + QPoint(dx, dy), score};
        }
    }
    return best;
}

TEST(XWaylandDesktop, TheProgramRunsOnX11)
{
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), "xcb")
        << "with an X server beside the compositor, X11 comes first";
}

class XWaylandWindow : public ::testing::TestWithParam<WindowKind> {
protected:
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->deleteLater();
        QTest::qWait(50);
    }
    AInt P2{};
};

TEST_P(XWaylandWindow, OpensAtItsDesignedPlace)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint designed = GetParam().designedPosition;

    Found found;
    // The compositor maps and draws the window a little after X11 says it is shown.
    for (int attempt = 0; attempt < 8 && found.likeness < 0.9; ++attempt) {
        QTest::qWait(200);
        const QImage screen = screenshot();
        ASSERT_FALSE(screen.isNull()) << "weston-screenshooter took no screenshot";
        found = contentNear(screen, own, designed);
    }
    EXPECT_GE(found.likeness, 0.9) << "the window's content is nowhere within its frame's reach of the designed "
                                      "corner ("
                                   << designed.x() << ", " << designed.y() << "); the closest likeness is "
                                   << found.likeness;
}

// Named by the window class, as the oracle prints a kind.
INSTANTIATE_TEST_SUITE_P(EveryKind, XWaylandWindow, ::testing::ValuesIn(test_support::everyWindowKind()),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace velmora::ui

// The application is opened as the program opens it, so that its choice of platform is
// the one under test.
int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> app = velmora::ui::openApplication(velmora::ui::readCommandLine(argc, argv),
                                                                           argc, argv);
    if (!app)
        return 1;
    velmora::ui::configureApplication(*app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
