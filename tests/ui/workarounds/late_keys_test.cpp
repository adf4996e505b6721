// Keys that Qt's AT-SPI bridge hands back late, after the screen reader answered: one pressed
// before a menu opened goes where it was pressed, and the menu it opened stays open.
#include "ui/workarounds/late_keys.h"

#include "gui_test_support.h"
#include "window_kinds.h"
#include "window_oracle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <array>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowKind;

// Where a late key is handed back, and what becomes of the menu that is open meanwhile.
struct LateKey {
    const char* name;
    bool toTheMenusOwnWindow; // pressed in the open menu; else in the field, before it opened
    bool menuStaysOpen;
};

// Handed back to the window it was pressed in, as Qt's bridge posts it (a copy, not from the
// platform). Alt in an open menu closes it, as Qt has it: the second case shows that the key
// would close the menu were it handed to it, so the first holds only where the key goes
// elsewhere.
constexpr std::array<LateKey, 2> kLateAlt{{
    {"AltPressedBeforeTheMenuOpenedLeavesItOpen", false, true},
    {"AltPressedInTheOpenMenuClosesIt", true, false},
}};

// Counts the key presses of one key a control gets.
class KeyCount final : public QObject {
public:
    KeyCount(QObject& control, Qt::Key key) : key_(key) { control.installEventFilter(this); }
    int presses() const { return presses_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_)
            ++presses_;
        return false;
    }

private:
    Qt::Key key_;
    int presses_ = 0;
};

void handBackLate(QWindow& window, Qt::Key key)
{
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, Qt::AltModifier));
    QCoreApplication::sendPostedEvents();
}

class LateKeys : public GuiTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(LateKeys, AKeyGoesWhereTheKeyboardWasWhenItWasPressed)
{
    auto* window = qobject_cast<QMainWindow*>(test_support::openWindowOf(GetParam(), P2));
    ASSERT_NE(window, nullptr);
    activate(window);
    auto* statusLine = control<QLineEdit>(window, QStringLiteral("Edit1"));
    ASSERT_NE(statusLine, nullptr);
    statusLine->setFocus(Qt::TabFocusReason);
    for (const test_support::ExpectedMenuKey& menuKey : test_support::expectedMenuKeys(GetParam())) {
        for (const LateKey& late : kLateAlt) {
            SCOPED_TRACE(late.name);
            SCOPED_TRACE(menuKey.menu);
            QTest::keyClick(statusLine, QChar::fromLatin1(menuKey.keys.back()).toLower().toLatin1(), Qt::AltModifier);
            auto* menu = control<QMenu>(window, QString::fromStdString(menuKey.menu));
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(QApplication::activePopupWidget(), menu) << "Alt and its letter opened no menu";
            const KeyCount fieldGot(*statusLine, Qt::Key_Alt);

            handBackLate(late.toTheMenusOwnWindow ? *menu->windowHandle() : *window->windowHandle(), Qt::Key_Alt);

            EXPECT_EQ(menu->isVisible(), late.menuStaysOpen);
            if (!late.toTheMenusOwnWindow) {
                EXPECT_EQ(fieldGot.presses(), 1) << "the key pressed in the field did not reach it";
            }
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            statusLine->setFocus(Qt::TabFocusReason);
        }
    }
}

// The canary: with the delivery taken back, Qt itself hands a key posted to the window under
// an open menu to the menu, which closes on Alt. The day this fails, Qt delivers such a key
// where it was sent, and the delivery can go.
class QtsOwnKeyRouting : public GuiTest {
protected:
    void stopDelivery()
    {
        stopDeliveringLateKeys(*qApp);
        stopped_ = true;
    }
    void TearDown() override
    {
        if (stopped_)
            deliverLateKeysWhereTheyWerePressed(*qApp);
        GuiTest::TearDown();
    }

private:
    bool stopped_ = false;
};

TEST_F(QtsOwnKeyRouting, StillHandsAWindowsLateKeyToTheOpenPopup)
{
    const WindowKind kind = test_support::windowKindsIn(WindowRole::Main).front();
    auto* window = qobject_cast<QMainWindow*>(test_support::openWindowOf(kind, P2));
    ASSERT_NE(window, nullptr);
    activate(window);
    const test_support::ExpectedMenuKey menuKey = test_support::expectedMenuKeys(kind).front();
    QTest::keyClick(window, QChar::fromLatin1(menuKey.keys.back()).toLower().toLatin1(), Qt::AltModifier);
    auto* menu = control<QMenu>(window, QString::fromStdString(menuKey.menu));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << "Alt and its letter opened no menu";
    stopDelivery();

    handBackLate(*window->windowHandle(), Qt::Key_Alt);

    EXPECT_FALSE(menu->isVisible()) << "Qt now hands a late key to the window it was posted to";
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LateKeys, ::testing::ValuesIn(test_support::windowKindsIn(WindowRole::Main)),
                         kindName);

} // namespace
} // namespace velmora::ui::gui_test
