#include "gui_test_support.h"
#include "window_openers.h"
#include "main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace velmora::ui::testing {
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
    const char* status;  // nullptr: the status line stays as it was
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.command << (route.language == Language::Spanish ? " in Spanish" : " in English");
}

const Route kRoutes[] = {
    {Language::English, "Button2", "TForm3", "Click button (Step 2) to Continue"},
    {Language::English, "Button3", "TForm4", "Click button (Step 3) to Continue"},
    {Language::English, "Button4", "TForm5", "Click button (Step 4) to Continue"},
    {Language::English, "Button5", "TForm6", "Click button (Step 5 - Results) to Continue"},
    {Language::English, "Button6", "TForm7", "Thank You For Using Velmora Personal Analysis 1"},
    {Language::English, "Button7", "TForm9", nullptr},
    {Language::English, "Step11", "TForm3", "Click Step 2 to Continue"},
    {Language::English, "Step21", "TForm4", "Click Step 3 to Continue"},
    {Language::English, "Step31", "TForm5", "Click Step 4 to Continue"},
    {Language::English, "Step41", "TForm6", "Click button Step 5 - Results to Continue"},
    {Language::English, "Step51", "TForm7", "Thank You For Using Velmora Personality Analysis 2"},
    {Language::English, "Step12", "TForm9", nullptr},
    {Language::Spanish, "Button2", "TForm3esp", "Botón (Paso 2) Haga clic para continuar"},
    {Language::Spanish, "Button3", "TForm4esp", "Botón (Paso 3) Haga clic para continuar"},
    {Language::Spanish, "Button4", "TForm5esp", "Botón (Paso 4) Haga clic para continuar"},
    {Language::Spanish, "Button5", "TForm6esp", "Botón (Paso 5 - Resultados) Haga clic para continuar"},
    {Language::Spanish, "Button6", "TForm7", "Thank You For Using Velmora Personal Analysis 1"},
    {Language::Spanish, "Button7", "TForm9Esp", nullptr},
    {Language::Spanish, "Step11", "TForm3", "Click Step 2 to Continue"},
    {Language::Spanish, "Step21", "TForm4", "Click Step 3 to Continue"},
    {Language::Spanish, "Step31", "TForm5", "Click Step 4 to Continue"},
    {Language::Spanish, "Step41", "TForm6", "Click button Step 5 - Results to Continue"},
    {Language::Spanish, "Step51", "TForm7", "Thank You For Using Velmora Personality Analysis 2"},
    {Language::Spanish, "Step12", "TForm9Esp", nullptr},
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
    EXPECT_EQ(status(main), route.status ? QString::fromUtf8(route.status) : before);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, MainWindowRoute, ::testing::ValuesIn(kRoutes));

TEST_F(MainWindowTest, OpensWithItsGuidanceAndExitFocused)
{
    QWidget* english = openMain(Language::English);
    EXPECT_EQ(status(english), QStringLiteral("Select Step 1 or Special Analysis"));
    EXPECT_EQ(english->focusWidget(), control<QWidget>(english, QStringLiteral("Button1")));

    QWidget* spanish = openMain(Language::Spanish);
    EXPECT_EQ(status(spanish), QStringLiteral("Seleccione el Paso 1 o Análisis Especial"));
}

TEST_F(MainWindowTest, SpanishCaptionsWithTheQuestionnaireMenuKeptInEnglish)
{
    QWidget* main = openMain(Language::Spanish);
    const std::pair<const char*, const char*> buttons[] = {
        {"Label1", "Beinvenida"}, {"Button2", "Paso 1"}, {"Button3", "Paso 2"}, {"Button4", "Paso 3"},
        {"Button5", "Paso 4"}, {"Button6", "Paso 5 - Resultado"}, {"Button7", "Analisis Especial"},
        {"Button1", "salida"},
    };
    for (const auto& [name, text] : buttons) {
        QWidget* widget = control<QWidget>(main, QString::fromLatin1(name));
        const QString shown = widget->property("text").toString();
        EXPECT_EQ(shown, QString::fromUtf8(text)) << name;
    }
    const std::pair<const char*, const char*> menus[] = {
        {"File1", "archivo"}, {"raitEvaluatoin1", "evaluacion cuestionario"}, {"raitEvaluation1", "evaluacion rasgo"}};
    for (const auto& [name, title] : menus)
        EXPECT_EQ(control<QMenu>(main, QString::fromLatin1(name))->title(), QString::fromUtf8(title)) << name;
    const std::pair<const char*, const char*> items[] = {
        {"Exit1", "Exit"}, {"Step11", "Step 1"}, {"Step21", "Step 2"}, {"Step31", "Step 3"}, {"Step41", "Step 4"},
        {"Step51", "Step 5 - Results"}, {"Step12", "Paso 1"}};
    for (const auto& [name, text] : items)
        EXPECT_EQ(control<QAction>(main, QString::fromLatin1(name))->text(), QString::fromUtf8(text)) << name;
}

TEST_F(MainWindowTest, TabOrderStartsAtExitThenStatusThenTheSteps)
{
    QWidget* main = openMain(Language::English);
    const std::vector<std::string> expected{"Button1", "Edit1",   "Button2", "Button3", "Button4",
                                            "Button5", "Button6", "Button7", "Button1"};
    EXPECT_EQ(tabOrder(main, QStringLiteral("Button1"), 9), expected);
}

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
} // namespace velmora::ui::testing
