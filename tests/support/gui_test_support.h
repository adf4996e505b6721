#pragma once

#include "core/answer_record.h"
#include "expected_report.h"
#include "gui_events.h"
#include "window_kinds.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora::ui::gui_test {

using test_support::WindowRole;

// The class (object name) of the window with this role, language and step, as the
// record of the design names it: test_support::windowKind.
QString windowClass(test_support::WindowRole role, Language language, int step = 0);

// The open windows whose object name (the window class) is `name`, in no particular order.
std::vector<QWidget*> openWindows(const QString& name);

// Runs the action and returns the one window of that class it opened.
QWidget* windowOpenedBy(const QString& name, const std::function<void()>& action);

// The one open window of that class; fails the test when there is not exactly one.
QWidget* onlyWindow(const QString& name);

// A control of a window, found by object name; fails the test when it is missing.
template <typename Control = QWidget>
Control* control(QWidget* window, const QString& name)
{
    auto* found = window ? window->findChild<Control*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// A control's designed text, from the record of the design; fails the test when the
// design gives that control none.
QString textDesignedFor(const test_support::WindowKind& kind, const std::string& control);

// Makes the window the active one, as the user's window manager would, and waits until
// it is.
void activate(QWidget* window);

// Clicks a button with the mouse, as a user would.
void click(QWidget* window, const QString& buttonName);

// Chooses a menu item of a main window.
void chooseMenuItem(QWidget* window, const QString& actionName);

// Object names of the controls that Tab visits, from the given control on.
std::vector<std::string> tabOrder(QWidget* window, const QString& first, int count);

// Opens two windows of a class and presses the button in the older one: that one
// closes and is freed, the newer one stays open.
void expectClosesOnlyItself(const std::function<QWidget*()>& open, const QString& buttonName);

using test_support::expectedMemoOpening;
using test_support::memoLines;
using test_support::memoOpening;
using test_support::settleDeletions;

// Test names: the window class.
std::string kindName(const ::testing::TestParamInfo<test_support::WindowKind>& info);

// The first single-line field of each window that has one (a main window's status line, a
// step window's first descriptor) and the control before it in tab order.
struct FieldOf {
    test_support::WindowKind window;
    const char* field;
    const char* before;
};
void PrintTo(const FieldOf& field, std::ostream* out);
std::vector<FieldOf> everyFirstField();

// Test names: the window class and the field.
std::string fieldName(const ::testing::TestParamInfo<FieldOf>& info);

// Opens the window of that kind and makes it the active one.
QWidget* openActiveWindow(const test_support::WindowKind& kind, AInt& P2);

// Presses Tab on the control before the field in its window, open and active, as a
// keyboard user enters the field; the field, which should have the focus then.
QLineEdit* tabIntoField(QWidget* window, const FieldOf& field);

// The focus events an application event filter installed after the program's own sees
// the receiver get: which, and whether Qt had it from the platform (spontaneous).
class FocusEventsSeen final : public QObject {
public:
    explicit FocusEventsSeen(const QObject& receiver);
    std::vector<std::pair<QEvent::Type, bool>> seen() const { return seen_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    const QObject& receiver_;
    std::vector<std::pair<QEvent::Type, bool>> seen_;
};

// Opens the field's context menu as the Menu key does; the menu, or null.
QMenu* openContextMenu(QLineEdit& field);

// Closes every open popup, the last opened first.
void closePopups();

// The first item a user can choose in the menu.
QAction* firstItem(QMenu* menu);

// Test names: the language.
std::string languageName(const ::testing::TestParamInfo<Language>& info);

// Every test starts with no window open and closes what it opened.
class GuiTest : public ::testing::Test {
protected:
    void TearDown() override;
    AInt P2{};
};

} // namespace velmora::ui::gui_test
