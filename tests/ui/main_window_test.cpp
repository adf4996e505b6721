#include "gui_test_support.h"
#include "ui/windows/window_openers.h"
#include "ui/windows/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace velmora::ui::gui_test {
namespace {

class MainWindowTest : public GuiTest {
protected:
    QWidget* openMain(Language language) { return openMainWindow(language, P2); }
    static QString status(QWidget* main) { return control<QLineEdit>(main, QStringLiteral("Edit1"))->text(); }
};

struct Route {
    Language language;
    const char* command; // a button or a menu item
    const char* opens;
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.command << (route.language == Language::Spanish ? " in Spanish" : " in English");
}

const Route kRoutes[] = {
    {Language::English, "Button2", "TForm3"},    {Language::English, "Button3", "TForm4"},
    {Language::English, "Button4", "TForm5"},    {Language::English, "Button5", "TForm6"},
    {Language::English, "Button6", "TForm7"},    {Language::English, "Button7", "TForm9"},
    {Language::English, "Step11", "TForm3"},     {Language::English, "Step21", "TForm4"},
    {Language::English, "Step31", "TForm5"},     {Language::English, "Step41", "TForm6"},
    {Language::English, "Step51", "TForm7"},     {Language::English, "Step12", "TForm9"},
    {Language::Spanish, "Button2", "TForm3esp"}, {Language::Spanish, "Button3", "TForm4esp"},
    {Language::Spanish, "Button4", "TForm5esp"}, {Language::Spanish, "Button5", "TForm6esp"},
    {Language::Spanish, "Button6", "TForm7"},    {Language::Spanish, "Button7", "TForm9Esp"},
    {Language::Spanish, "Step11", "TForm3"},     {Language::Spanish, "Step21", "TForm4"},
    {Language::Spanish, "Step31", "TForm5"},     {Language::Spanish, "Step41", "TForm6"},
    {Language::Spanish, "Step51", "TForm7"},     {Language::Spanish, "Step12", "TForm9Esp"},
};

class MainWindowRoute : public MainWindowTest, public ::testing::WithParamInterface<Route> {};

TEST_P(MainWindowRoute, OpensItsWindowAndSetsTheStatusLine)
{
    const Route& route = GetParam();
    QWidget* main = openMain(route.language);
    const QString command = QString::fromLatin1(route.command);
    const QString before = status(main);
    QWidget* opened = windowOpenedBy(QString::fromLatin1(route.opens), [&] {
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

class MainWindowExit : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowExit, EndsTheEventLoopWithZeroWithoutClosingAnyWindow)
{
    const QString command = QString::fromLatin1(GetParam());
    auto* main = qobject_cast<MainWindow*>(openMain(Language::English));
    ASSERT_NE(main, nullptr);
    click(main, QStringLiteral("Button2"));
    QWidget* step = onlyWindow(QStringLiteral("TForm3"));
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

INSTANTIATE_TEST_SUITE_P(ButtonAndMenu, MainWindowExit, ::testing::Values("Button1", "Exit1"));

} // namespace
} // namespace velmora::ui::gui_test
