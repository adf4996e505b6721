#include "gui_test_support.h"
#include "ui/forms/window_openers.h"
#include "ui/forms/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <set>
#include <string>

namespace velmora::ui::gui_test {
namespace {

class MainWindowTest : public GuiTest {
protected:
    QWidget* openMain(Language language) { return openMainWindow(language, P2); }
    static QString status(QWidget* main) { return control<QLineEdit>(main, QStringLiteral("Edit1"))->text(); }
};

// The window a command opens: its role, language and step.
struct Destination {
    WindowRole role;
    Language language;
    int step;
};

struct Route {
    Language language;
    const char* command; // a button or a menu item
    Destination opens;
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.command << (route.language == Language::Spanish ? " in Spanish" : " in English");
}

constexpr Language kEnglish = Language::English;
constexpr Language kSpanish = Language::Spanish;

// The Spanish window's questionnaire menu opens the English step windows; the results
// window is English from both.
const Route kRoutes[] = {
    {kEnglish, "Button2", {WindowRole::Step, kEnglish, 1}},    {kEnglish, "Button3", {WindowRole::Step, kEnglish, 2}},
    {kEnglish, "Button4", {WindowRole::Step, kEnglish, 3}},    {kEnglish, "Button5", {WindowRole::Step, kEnglish, 4}},
    {kEnglish, "Button6", {WindowRole::Results, kEnglish, 0}}, {kEnglish, "Button7", {WindowRole::Trait, kEnglish, 0}},
    {kEnglish, "Step11", {WindowRole::Step, kEnglish, 1}},     {kEnglish, "Step21", {WindowRole::Step, kEnglish, 2}},
    {kEnglish, "Step31", {WindowRole::Step, kEnglish, 3}},     {kEnglish, "Step41", {WindowRole::Step, kEnglish, 4}},
    {kEnglish, "Step51", {WindowRole::Results, kEnglish, 0}},  {kEnglish, "Step12", {WindowRole::Trait, kEnglish, 0}},
    {kSpanish, "Button2", {WindowRole::Step, kSpanish, 1}},    {kSpanish, "Button3", {WindowRole::Step, kSpanish, 2}},
    {kSpanish, "Button4", {WindowRole::Step, kSpanish, 3}},    {kSpanish, "Button5", {WindowRole::Step, kSpanish, 4}},
    {kSpanish, "Button6", {WindowRole::Results, kEnglish, 0}}, {kSpanish, "Button7", {WindowRole::Trait, kSpanish, 0}},
    {kSpanish, "Step11", {WindowRole::Step, kEnglish, 1}},     {kSpanish, "Step21", {WindowRole::Step, kEnglish, 2}},
    {kSpanish, "Step31", {WindowRole::Step, kEnglish, 3}},     {kSpanish, "Step41", {WindowRole::Step, kEnglish, 4}},
    {kSpanish, "Step51", {WindowRole::Results, kEnglish, 0}},  {kSpanish, "Step12", {WindowRole::Trait, kSpanish, 0}},
};

class MainWindowRoute : public MainWindowTest, public ::testing::WithParamInterface<Route> {};

TEST_P(MainWindowRoute, OpensItsWindowAndSetsTheStatusLine)
{
    const Route& route = GetParam();
    QWidget* main = openMain(route.language);
    const QString command = QString::fromLatin1(route.command);
    const QString before = status(main);
    const Destination& opens = route.opens;
    QWidget* opened = windowOpenedBy(windowClass(opens.role, opens.language, opens.step), [&] {
        if (command.startsWith(QStringLiteral("Button")))
            click(main, command);
        else
            chooseMenuItem(main, command);
    });
    ASSERT_NE(opened, nullptr);
    const std::string expected = test_support::expectedStatusAfter(route.language, route.command);
    EXPECT_EQ(status(main), expected.empty() ? before : QString::fromStdString(expected));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, MainWindowRoute, ::testing::ValuesIn(kRoutes));

// The commands that end the program, a button and a menu item.
const char* const kExitCommands[] = {"Button1", "Exit1"};

// The window's commands: its push buttons and the items of its menus, by object name.
std::set<std::string> commandsOf(const QWidget& main)
{
    std::set<std::string> commands;
    for (const QPushButton* button : main.findChildren<QPushButton*>())
        commands.insert(button->objectName().toStdString());
    for (const QAction* action : main.findChildren<QAction*>()) {
        if (action->menu() == nullptr && !action->objectName().isEmpty())
            commands.insert(action->objectName().toStdString());
    }
    return commands;
}

// A command added to the window without its route (or exit) would go untested.
TEST_F(MainWindowTest, EveryCommandOpensItsWindowOrEndsTheProgram)
{
    for (const Language language : {kEnglish, kSpanish}) {
        SCOPED_TRACE(language == kSpanish ? "Spanish" : "English");
        std::set<std::string> tested(std::begin(kExitCommands), std::end(kExitCommands));
        for (const Route& route : kRoutes) {
            if (route.language == language)
                tested.insert(route.command);
        }
        EXPECT_EQ(commandsOf(*openMain(language)), tested);
    }
}

class MainWindowExit : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowExit, EndsTheEventLoopWithZeroWithoutClosingAnyWindow)
{
    const QString command = QString::fromLatin1(GetParam());
    auto* main = qobject_cast<MainWindow*>(openMain(Language::English));
    ASSERT_NE(main, nullptr);
    click(main, QStringLiteral("Button2"));
    QWidget* step = onlyWindow(windowClass(WindowRole::Step, Language::English, 1));
    QSignalSpy exitRequests(main, &MainWindow::exitRequested);

    QTimer::singleShot(0, main, [main, command] {
        if (command == QStringLiteral("Exit1"))
            main->findChild<QAction*>(command)->trigger();
        else
            main->findChild<QPushButton*>(command)->click();
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(exitRequests.count(), 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(step->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ButtonAndMenu, MainWindowExit, ::testing::ValuesIn(kExitCommands));

} // namespace
} // namespace velmora::ui::gui_test
