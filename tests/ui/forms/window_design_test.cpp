// Every window class, in both languages, against the design as tests/support/window_oracle.h
// restates it: caption, control texts, places and sizes, fonts, tab order and opening focus.
#include "gui_test_support.h"
#include "window_oracle.h"

#include <QFont>
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

#include <set>
#include <stdexcept>
#include <string>

namespace velmora::ui::gui_test {
namespace {

using test_support::everyWindowKind;
using test_support::WindowKind;
using test_support::WindowRole;

// The text a control shows, whatever kind of control it is; nullopt for one without text.
std::optional<QString> shownText(const QObject& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    if (const auto* menu = qobject_cast<const QMenu*>(&control))
        return menu->title();
    if (const auto* action = qobject_cast<const QAction*>(&control))
        return action->text();
    return std::nullopt;
}

class WindowDesign : public GuiTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    QWidget* openIt() { return test_support::openWindowOf(GetParam(), P2); }
};

// The record pairs each kind of the program's list with its class: out of step, the kind
// opens a window of another class.
TEST_P(WindowDesign, IsNamedByItsClass)
{
    EXPECT_EQ(openIt()->objectName().toStdString(), GetParam().className);
}

TEST_P(WindowDesign, CaptionIsTheDesignedOne)
{
    EXPECT_EQ(openIt()->windowTitle().toStdString(), test_support::expectedCaption(GetParam()));
}

TEST_P(WindowDesign, ClientAreaHasTheDesignedSize)
{
    EXPECT_EQ(openIt()->size(), GetParam().clientSize);
}

TEST_P(WindowDesign, EveryControlShowsItsDesignedText)
{
    QWidget* window = openIt();
    for (const test_support::ExpectedText& expected : test_support::expectedTexts(GetParam())) {
        SCOPED_TRACE(expected.control);
        const QObject* found = window->findChild<QObject*>(QString::fromStdString(expected.control));
        ASSERT_NE(found, nullptr);
        const std::optional<QString> text = shownText(*found);
        ASSERT_TRUE(text.has_value()) << "a control without a text";
        EXPECT_EQ(text->toStdString(), expected.text);
    }
}

// And the other way round: a control added to a window, a button or a menu item, is added
// to the design as well. Fields are left out: they show what the run put in them.
TEST_P(WindowDesign, EveryControlWithATextIsInTheDesign)
{
    QWidget* window = openIt();
    std::set<std::string> designed;
    for (const test_support::ExpectedText& expected : test_support::expectedTexts(GetParam()))
        designed.insert(expected.control);
    for (const QObject* found : window->findChildren<QObject*>()) {
        const std::string name = found->objectName().toStdString();
        const std::optional<QString> text = shownText(*found);
        if (name.empty() || name.rfind("qt_", 0) == 0 || !text || text->isEmpty()
            || qobject_cast<const QLineEdit*>(found))
            continue;
        EXPECT_EQ(designed.count(name), 1u) << name << " shows \"" << text->toStdString() << "\"";
    }
}

TEST_P(WindowDesign, EveryControlSitsAtItsDesignedPlace)
{
    QWidget* window = openIt();
    for (const test_support::ExpectedBox& expected : test_support::expectedBoxes(GetParam())) {
        SCOPED_TRACE(expected.control);
        const auto* found = control<QWidget>(window, QString::fromStdString(expected.control));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->pos(), expected.box.topLeft());
        if (expected.box.width() != 0) {
            EXPECT_EQ(found->width(), expected.box.width());
        }
        if (expected.box.height() != 0) {
            EXPECT_EQ(found->height(), expected.box.height());
        }
    }
}

// And the other way round: every control placed on the window has its place in the design.
TEST_P(WindowDesign, EveryControlOnTheWindowHasADesignedPlace)
{
    QWidget* window = openIt();
    auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* area = main != nullptr ? main->centralWidget() : window;
    std::set<std::string> placed;
    for (const test_support::ExpectedBox& expected : test_support::expectedBoxes(GetParam()))
        placed.insert(expected.control);
    for (const QWidget* found : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const std::string name = found->objectName().toStdString();
        if (!name.empty() && name.rfind("qt_", 0) != 0) {
            EXPECT_EQ(placed.count(name), 1u) << name;
        }
    }
}

TEST_P(WindowDesign, BaseFontIsTahoma11PixelsAndTheHeading16)
{
    QWidget* window = openIt();
    // Tahoma itself, or where the system lacks it the faces the program made its substitutes,
    // named directly; the caption-fit tests check which face that gives.
    const QString tahoma = QLatin1String(test_support::kBaseFontFamily);
    const QStringList asked = window->font().families();
    EXPECT_TRUE(asked == QStringList{tahoma} || (!asked.isEmpty() && asked == QFont::substitutes(tahoma)))
        << asked.join(QLatin1String(", ")).toStdString();
    EXPECT_EQ(window->font().pixelSize(), test_support::kBaseFontPixels);
    const WindowRole role = GetParam().role;
    if (role == WindowRole::Main || role == WindowRole::Step) {
        const auto* heading = control<QWidget>(window, QLatin1String(test_support::kHeading));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->font().pixelSize(), test_support::kHeadingFontPixels);
    }
}

TEST_P(WindowDesign, OpensWithItsFocusAndTabsInTheDesignedOrder)
{
    QWidget* window = openIt();
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_EQ(window->focusWidget()->objectName().toStdString(), test_support::expectedOpeningFocus(GetParam()));
    std::vector<std::string> expected = test_support::expectedTabOrder(GetParam());
    const QString first = QString::fromStdString(expected.front());
    expected.push_back(expected.front()); // and round again
    EXPECT_EQ(tabOrder(window, first, static_cast<int>(expected.size())), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowDesign, ::testing::ValuesIn(everyWindowKind()), kindName);

// Tests name a window by its role, language and step; each class must be the only answer
// to its own three, and a window the program does not have no answer at all.
TEST(WindowKindLookup, FindsEachClassByWhatItIs)
{
    for (const WindowKind& kind : everyWindowKind())
        EXPECT_STREQ(test_support::windowKind(kind.role, kind.language, kind.step).className, kind.className);
    EXPECT_THROW(test_support::windowKind(WindowRole::Results, Language::Spanish), std::out_of_range);
    EXPECT_THROW(test_support::windowKind(WindowRole::Step, Language::English, 5), std::out_of_range);
    EXPECT_THROW(test_support::windowKind(WindowRole::Main, Language::English, 1), std::out_of_range);
}

} // namespace
} // namespace velmora::ui::gui_test
