// A popup opening and closing over a window is no activation of that window for screen
// readers, and the window's focus events reach every event filter as Qt delivers them.
#include "accessibility_record.h"
#include "gui_test_support.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <utility>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

// The platform's focus is on the window, as a desktop moves it when a popup takes the
// keyboard or gives it back; asked of the platform where it has not moved it itself, and
// handled by Qt as any platform's focus change.
void platformFocusMovesTo(QWindow* window)
{
    if (QGuiApplication::focusWindow() != window)
        window->requestActivate();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }))
        << "the platform's focus did not move";
}

// Orca said the window ("… frame" and what the window says of itself) over an open context
// menu and as it closed: the platform's focus went between the popup and the window, and Qt
// called each return an activation. The window never stopped being the active one.
class PopupFocus : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

TEST_P(PopupFocus, AContextMenuOpeningAndClosingIsNoActivationOfItsWindow)
{
    QLineEdit* field = tabIntoField(openActiveWindow(GetParam().window, P2), GetParam());
    ASSERT_NE(field, nullptr);
    QWidget* window = field->window();
    ASSERT_NE(window->windowHandle(), nullptr);
    const std::vector<const QObject*> theWindow{window, window->windowHandle()};
    AccessibilityRecord record;
    const ActivationsAsQtRaisesThem activations(*window);

    QMenu* menu = openContextMenu(*field);
    ASSERT_NE(menu, nullptr);
    platformFocusMovesTo(menu->windowHandle());
    EXPECT_EQ(record.activationsOf(theWindow), 0) << "as the menu opens";
    closePopups();
    platformFocusMovesTo(window->windowHandle());
    EXPECT_EQ(record.activationsOf(theWindow), 0) << "as the menu closes";
    EXPECT_TRUE(record.isInstalled()) << "the handler below the program's is not back in place";

    // Coming back from another window is an activation, and is announced.
    QWidget* other = test_support::openWindowOf(test_support::everyWindowKind().front(), P2);
    activate(other);
    record.clear();
    activate(window);
    EXPECT_GE(record.activationsOf(theWindow), 1) << "coming back from another window";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PopupFocus, ::testing::ValuesIn(everyFirstField()), fieldName);

// The hold-back sends nothing of its own: each focus change of the platform's reaches the
// window once, spontaneous, as Qt had it from the platform.
TEST_F(GuiTest, APopupsFocusChangesReachALaterFilterOnceAndSpontaneous)
{
    QLineEdit* field = tabIntoField(openActiveWindow(everyFirstField().front().window, P2), everyFirstField().front());
    ASSERT_NE(field, nullptr);
    QWindow* window = field->window()->windowHandle();
    const FocusEventsSeen events(*window);
    QMenu* menu = openContextMenu(*field);
    ASSERT_NE(menu, nullptr);
    platformFocusMovesTo(menu->windowHandle());
    closePopups();
    platformFocusMovesTo(window);
    using Seen = std::pair<QEvent::Type, bool>;
    EXPECT_EQ(events.seen(), (std::vector<Seen>{{QEvent::FocusOut, true}, {QEvent::FocusIn, true}}));
}

// What the hold-back answers, on the platform's side: a popup takes the platform's focus
// from the window under it and gives it back, the window staying the active one throughout,
// and Qt's platform window gets a focus change each time, which Qt raises as an activation
// of the window (QWidgetWindow::event; what reaches a screen reader from there is heard, by
// tools/check-screen-reader.sh, not seen on the offscreen platform).
TEST_F(GuiTest, QtsOwnWindowFocusStillMovesToAPopupAndBackWhileTheWindowStaysActive)
{
    QLineEdit* field = tabIntoField(openActiveWindow(everyFirstField().front().window, P2), everyFirstField().front());
    ASSERT_NE(field, nullptr);
    QWidget* window = field->window();
    const FocusEventsSeen events(*window->windowHandle());
    QMenu* menu = openContextMenu(*field);
    ASSERT_NE(menu, nullptr);
    platformFocusMovesTo(menu->windowHandle());
    const bool stayedActive = QApplication::activeWindow() == window;
    closePopups();
    platformFocusMovesTo(window->windowHandle());
    EXPECT_TRUE(stayedActive && events.seen().size() == 2)
        << "Qt " << qVersion()
        << " no longer moves the window's focus to a popup and back while the window stays active: "
           "ui/workarounds/popup_focus.* (its first part) can go";
}

} // namespace
} // namespace velmora::ui::gui_test
