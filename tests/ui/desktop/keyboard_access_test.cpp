// The keys a keyboard and screen-reader user reaches menus and fields with: Alt+letter,
// F10 and the context menu keys. (What a field and its context menu tell assistive
// technology is tested beside the work-arounds that answer it, tests/ui/workarounds/.)
#include "gui_test_support.h"
#include "window_kinds.h"
#include "window_oracle.h"
#include "app/app_setup.h"
#include "ui/forms/window_openers.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTest>
#include <QtMath>
#include <QWindow>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowKind;
using test_support::WindowRole;

// The main window's menus in the order of its menu bar, as designed.
constexpr std::array<const char*, 3> kMenus{"File1", "raitEvaluatoin1", "raitEvaluation1"};

// As a keyboard gives it: the key with its letter as text.
char letterKey(QChar letter)
{
    return letter.toLower().toLatin1();
}

// The letter of keys as a screen reader says them: "Alt+C" is c.
char letterOf(const std::string& keys)
{
    return letterKey(QChar::fromLatin1(keys.back()));
}

// The keys that open a menu of the window's bar, as designed for screen readers.
test_support::ExpectedMenuKey menuKeyOf(const WindowKind& kind, const char* menu)
{
    for (const test_support::ExpectedMenuKey& expected : test_support::expectedMenuKeys(kind)) {
        if (expected.menu == menu)
            return expected;
    }
    ADD_FAILURE() << kind.className << " has no keys for " << menu;
    return {menu, "Alt+?", 0};
}

class MainWindowKeys : public GuiTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    QMainWindow* openAndFocusStatusLine()
    {
        auto* window = qobject_cast<QMainWindow*>(test_support::openWindowOf(GetParam(), P2));
        EXPECT_NE(window, nullptr);
        if (window == nullptr)
            return nullptr;
        activate(window);
        statusLine_ = control<QLineEdit>(window, QStringLiteral("Edit1"));
        statusLine_->setFocus(Qt::TabFocusReason);
        return window;
    }

    QLineEdit* statusLine_ = nullptr;
};

// Each menu opens at one press of Alt and its letter, Alt let go before (as people press
// it), from the field and from another open menu alike; no two menus of the bar share a
// letter, so none is reached only by pressing a shared one again.
TEST_P(MainWindowKeys, AltAndAMenusLetterOpensThatMenuOnItsFirstItemAtOnePress)
{
    QMainWindow* window = openAndFocusStatusLine();
    ASSERT_NE(window, nullptr);
    const QString status = statusLine_->text();
    std::set<char> letters;
    for (const char* menuName : kMenus) {
        SCOPED_TRACE(menuName);
        const char letter = letterOf(menuKeyOf(GetParam(), menuName).keys);
        EXPECT_TRUE(letters.insert(letter).second) << "the letter " << letter << " opens another menu too";
        QWidget* receiver = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                         : statusLine_;
        QTest::keyClick(receiver, letter, Qt::AltModifier);

        auto* menu = control<QMenu>(window, QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(window->menuBar()->activeAction(), menu->menuAction());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        EXPECT_EQ(menu->activeAction(), firstItem(menu)) << "a screen reader hears the menu with its first item";
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name),
                  textDesignedFor(GetParam(), menuName));
    }
    EXPECT_EQ(statusLine_->text(), status) << "a chord typed into the status line";
    closePopups();
}

// A screen reader says a menu's keys with its name in the bar ("evaluacion rasgo, Alt+R"),
// from the key binding of the item's action, or from its accelerator text where it reads
// that (Qt's AT-SPI bridge falls back on it); UI Automation's access key is that text.
TEST_P(MainWindowKeys, EachMenuOfTheBarTellsScreenReadersTheKeysThatOpenIt)
{
    QMainWindow* window = openAndFocusStatusLine();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->menuBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->childCount(), static_cast<int>(kMenus.size()));
    for (int index = 0; index < bar->childCount(); ++index) {
        const char* menuName = kMenus.at(static_cast<std::size_t>(index));
        SCOPED_TRACE(menuName);
        QAccessibleInterface* entry = bar->child(index);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(QAccessible::Name), textDesignedFor(GetParam(), menuName));
        const QString keys = QString::fromStdString(menuKeyOf(GetParam(), menuName).keys);
        EXPECT_EQ(entry->text(QAccessible::Accelerator), keys);
        QAccessibleActionInterface* actions = entry->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
        EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::showMenuAction()), QStringList{keys});
        EXPECT_EQ(bar->indexOfChild(entry), index);
        EXPECT_EQ(entry->parent()->object(), window->menuBar());

        actions->doAction(QAccessibleActionInterface::showMenuAction());
        auto* menu = control<QMenu>(window, QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), menu) << "the item's action opens its menu";
        ASSERT_EQ(entry->childCount(), 1);
        EXPECT_EQ(entry->child(0)->object(), menu);
        closePopups();
    }
}

TEST_P(MainWindowKeys, F10OpensTheFirstMenuOnItsFirstItem)
{
    QMainWindow* window = openAndFocusStatusLine();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(statusLine_, Qt::Key_F10);
    auto* menu = control<QMenu>(window, QString::fromLatin1(kMenus[0]));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(menu->activeAction(), firstItem(menu));
}

// Alt with a letter that opens nothing is not a tap of Alt: the menu bar does not take the keyboard.
TEST_P(MainWindowKeys, AnAltChordThatOpensNothingLeavesTheFocusInTheField)
{
    QMainWindow* window = openAndFocusStatusLine();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(statusLine_, 'z', Qt::AltModifier);
    EXPECT_EQ(window->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), statusLine_);
}

// After Alt or F10 and Escape the menu bar holds the keyboard, and the letter alone opens.
TEST_P(MainWindowKeys, OnceTheMenuBarHasTheKeyboardTheLetterAloneOpensTheMenu)
{
    QMainWindow* window = openAndFocusStatusLine();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(statusLine_, Qt::Key_F10);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), window->menuBar());

    const char* last = kMenus.back();
    QTest::keyClick(window->menuBar(), letterOf(menuKeyOf(GetParam(), last).keys));
    auto* menu = control<QMenu>(window, QString::fromLatin1(last));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
}

// Where, in the bar's pixels, each caption's access letter stands (captions are centred in
// their items), and the row of the captions' baseline.
struct AccessLetters {
    std::vector<std::pair<int, int>> columns;
    int baseline = 0;
};

AccessLetters accessLettersOf(const WindowKind& kind, const QMenuBar& bar, qreal pixelRatio)
{
    AccessLetters letters;
    const QFontMetrics metrics = bar.fontMetrics();
    const int slack = 2; // centring rounds, and an underline may reach a pixel beyond
    for (const char* menuName : kMenus) {
        const QString caption = textDesignedFor(kind, menuName);
        const auto at = static_cast<qsizetype>(menuKeyOf(kind, menuName).letter);
        const auto* menu = bar.window()->findChild<QMenu*>(QString::fromLatin1(menuName));
        if (menu == nullptr)
            continue;
        const QRect item = bar.actionGeometry(menu->menuAction());
        const int left = item.center().x() + 1 - metrics.horizontalAdvance(caption) / 2
                         + metrics.horizontalAdvance(caption.left(at));
        letters.columns.emplace_back(
            qFloor((left - slack) * pixelRatio),
            qCeil((left + metrics.horizontalAdvance(caption.mid(at, 1)) + slack) * pixelRatio));
        letters.baseline = qCeil((item.top() + (item.height() - metrics.height()) / 2 + metrics.ascent()) * pixelRatio);
    }
    return letters;
}

// The columns where two pictures of one size differ below a row.
std::set<int> columnsDifferingBelow(int row, const QImage& a, const QImage& b)
{
    std::set<int> columns;
    for (int y = row + 1; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                columns.insert(x);
        }
    }
    return columns;
}

// As on Windows and GNOME: with Alt down each caption's access letter shows underlined (in
// "evaluacion rasgo" the R, not the first letter), and nothing else below the captions'
// baseline changes (above it, the style may shape a caption anew around the mark); once
// Alt is up the bar is as designed.
TEST_P(MainWindowKeys, AltHeldUnderlinesEachCaptionsAccessLetterAndOnlyThen)
{
    QMainWindow* window = openAndFocusStatusLine();
    ASSERT_NE(window, nullptr);
    QMenuBar* bar = window->menuBar();
    const QImage atRest = bar->grab().toImage();
    QStyle* barStyle = bar->style();
    bar->setStyle(nullptr); // the application's
    EXPECT_EQ(bar->grab().toImage(), atRest) << "at rest the bar is drawn as the application's style draws it";
    bar->setStyle(barStyle);

    QTest::keyPress(statusLine_, Qt::Key_Alt);
    const QImage altHeld = bar->grab().toImage();
    QTest::keyRelease(statusLine_, Qt::Key_Alt);
    if (bar->hasFocus()) // a tap of Alt gives the menu bar the keyboard; Escape takes it back
        QTest::keyClick(bar, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), statusLine_);
    EXPECT_EQ(bar->grab().toImage(), atRest) << "Alt is up: the bar is drawn as designed";

    ASSERT_EQ(altHeld.size(), atRest.size());
    const AccessLetters letters = accessLettersOf(GetParam(), *bar, atRest.devicePixelRatio());
    ASSERT_EQ(letters.columns.size(), kMenus.size());
    const std::set<int> underlined = columnsDifferingBelow(letters.baseline, atRest, altHeld);
    for (const auto& [from, to] : letters.columns) {
        SCOPED_TRACE(testing::Message() << "access letter in columns " << from << " to " << to);
        EXPECT_NE(underlined.lower_bound(from), underlined.lower_bound(to)) << "nothing drawn under the letter";
    }
    for (const int column : underlined) {
        EXPECT_TRUE(
            std::any_of(letters.columns.begin(), letters.columns.end(),
                        [column](const auto& letter) { return letter.first <= column && column < letter.second; }))
            << "column " << column << " changed below the baseline, outside every access letter";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MainWindowKeys,
                         ::testing::ValuesIn(test_support::windowKindsIn(WindowRole::Main)), kindName);

// Every window with a field or memo that takes typed text.
std::vector<WindowKind> windowsWithFields()
{
    std::vector<WindowKind> kinds;
    for (const WindowRole role : {WindowRole::Main, WindowRole::Step, WindowRole::Results}) {
        for (const WindowKind& kind : test_support::windowKindsIn(role))
            kinds.push_back(kind);
    }
    return kinds;
}

QString textOf(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    return static_cast<QPlainTextEdit*>(field)->toPlainText();
}

class EveryField : public GuiTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(EveryField, NoAltChordTypesIntoIt)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    activate(window);
    QList<QWidget*> fields;
    for (QLineEdit* line : window->findChildren<QLineEdit*>())
        fields.append(line);
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        fields.append(memo);
    ASSERT_FALSE(fields.isEmpty());

    for (QWidget* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus(Qt::OtherFocusReason);
        const QString before = textOf(field);
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            QTest::keyClick(field, letter, Qt::AltModifier);
            QTest::keyClick(field, letter, Qt::AltModifier | Qt::ShiftModifier);
            closePopups();
            field->setFocus(Qt::OtherFocusReason);
        }
        EXPECT_EQ(textOf(field), before);
        // The same field does take the letter alone, so the chords above could have typed.
        if (field->testAttribute(Qt::WA_InputMethodEnabled)) {
            QTest::keyClick(field, 'q');
            EXPECT_NE(textOf(field), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, EveryField, ::testing::ValuesIn(windowsWithFields()), kindName);

class FieldKeys : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

// Qt shows no menu for the Menu key on the offscreen platform, so the key's request is
// sent as the desktop's platform plugin sends it.
TEST_P(FieldKeys, ShiftF10OpensTheContextMenuAsTheMenuKeyDoesOnItsFirstItem)
{
    QLineEdit* field = tabIntoField(openActiveWindow(GetParam().window, P2), GetParam());
    ASSERT_NE(field, nullptr);
    const QPoint caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();

    for (const bool menuKey : {true, false}) {
        SCOPED_TRACE(menuKey ? "the Menu key" : "Shift+F10");
        if (menuKey) {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, caret, field->mapToGlobal(caret));
            QCoreApplication::sendEvent(field, &request);
        } else {
            QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu opened";
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }));
        EXPECT_EQ(menu->activeAction(), firstItem(menu)) << "a screen reader hears the menu with its first item";
        closePopups();
        field->setFocus(Qt::OtherFocusReason);
    }
}

// A mouse user's context menu opens as before, with nothing chosen under the pointer.
TEST_P(FieldKeys, TheMouseContextMenuOpensWithNoItemChosen)
{
    QLineEdit* field = tabIntoField(openActiveWindow(GetParam().window, P2), GetParam());
    ASSERT_NE(field, nullptr);
    const QPoint point = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, field->mapToGlobal(point));
    QCoreApplication::sendEvent(field, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::qWait(20);
    EXPECT_EQ(menu->activeAction(), nullptr);
    closePopups();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FieldKeys, ::testing::ValuesIn(everyFirstField()), fieldName);

} // namespace
} // namespace velmora::ui::gui_test
