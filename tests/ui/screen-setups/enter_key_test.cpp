#include "gui_test_support.h"
#include "ui/forms/main_window.h"
#include "window_kind_table.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace velmora::ui::gui_test {
namespace {

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const EnterKey kEnterKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
};

void PrintTo(const EnterKey& enter, std::ostream* out)
{
    *out << enter.name;
}

class EnterKeyTest : public GuiTest, public ::testing::WithParamInterface<std::tuple<WindowKind, EnterKey>> {
protected:
    // The window's first push button, given the focus as a keyboard user would.
    static QPushButton* focusedButton(QWidget* window, const WindowKind& kind)
    {
        for (int tab = 0; tab < firstButtonOf(kind).tabsToButton; ++tab)
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        auto* button = control<QPushButton>(window, QString::fromLatin1(firstButtonOf(kind).button));
        EXPECT_EQ(window->focusWidget(), button);
        return button;
    }
};

TEST_P(EnterKeyTest, EnterPressesTheFocusedButton)
{
    const auto& [kind, enter] = GetParam();
    P2 = AInt{{1, 1, 1, 1}};
    QPointer<QWidget> window = test_support::openWindowOf(kind, P2);
    QPushButton* button = focusedButton(window, kind);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicks(button, &QPushButton::clicked);
    std::unique_ptr<QSignalSpy> exits;
    if (auto* main = qobject_cast<MainWindow*>(window.data()))
        exits = std::make_unique<QSignalSpy>(main, &MainWindow::exitRequested);
    const std::vector<QWidget*> before = openWindows(firstButtonOf(kind).opens);

    QTest::keyClick(button, enter.key, enter.modifiers);
    settleDeletions();

    EXPECT_EQ(clicks.count(), 1) << "one press, one click";
    switch (firstButtonOf(kind).effect) {
    case EnterEffect::OpensWindow:
        EXPECT_EQ(openWindows(firstButtonOf(kind).opens).size(), before.size() + 1);
        break;
    case EnterEffect::StoresFirstPoleAndCloses: {
        AInt expected{{1, 1, 1, 1}};
        expected[kind.step] = 0;
        EXPECT_EQ(P2, expected) << "no tick stores the first pole";
        EXPECT_TRUE(window.isNull()) << "the step window closes";
        break;
    }
    case EnterEffect::Closes:
        EXPECT_TRUE(window.isNull());
        break;
    case EnterEffect::EndsProgram:
        ASSERT_NE(exits, nullptr);
        EXPECT_EQ(exits->count(), 1);
        break;
    }
}

TEST_P(EnterKeyTest, EnterElsewhereThanOnAButtonPressesNothing)
{
    const auto& [kind, enter] = GetParam();
    QPointer<QWidget> window = test_support::openWindowOf(kind, P2);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    // Enter goes to the window itself when no control has the focus.
    window->setFocus();
    QTest::keyClick(window, enter.key, enter.modifiers);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<WindowKind, EnterKey>>& info)
{
    return std::string(std::get<0>(info.param).className) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EnterKeyTest,
                         ::testing::Combine(::testing::ValuesIn(everyWindowKind()), ::testing::ValuesIn(kEnterKeys)),
                         caseName);

} // namespace
} // namespace velmora::ui::gui_test
