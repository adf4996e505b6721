// Each window keeps the language it was built in, Qt's own texts included, while windows
// of the other language are open beside it.
#include "gui_test_support.h"

#include "ui/windows/window_openers.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace velmora::ui::gui_test {
namespace {

// The first entry of a field's context menu, from Qt's own catalogue (qtbase_es).
struct FieldMenu {
    Language language;
    const char* window;
    const char* field;
    const char* undo; // the entry's text before its shortcut
};

const FieldMenu kFieldMenus[] = {
    {Language::English, "TForm1", "Edit1", "&Undo"},
    {Language::Spanish, "TForm1Esp", "Edit1", "&Deshacer"},
    {Language::English, "TForm3", "Edit5", "&Undo"},
    {Language::Spanish, "TForm3esp", "Edit5", "&Deshacer"},
};

void PrintTo(const FieldMenu& menu, std::ostream* out)
{
    *out << menu.window << ' ' << menu.field;
}

QWidget* openByName(Language language, const QString& name, AInt& P2)
{
    return name.startsWith(QLatin1String("TForm1")) ? openMainWindow(language, P2)
                                                     : openStepWindow(language, 1, P2);
}

class FieldContextMenu : public GuiTest, public ::testing::WithParamInterface<FieldMenu> {};

TEST_P(FieldContextMenu, SpeaksTheLanguageOfItsWindow)
{
    const FieldMenu& expected = GetParam();
    const QString name = QString::fromLatin1(expected.window);
    QWidget* window = openByName(expected.language, name, P2);
    // A window of the other language open beside it must not change its menu.
    openByName(expected.language == Language::Spanish ? Language::English : Language::Spanish, name, P2);
    ASSERT_EQ(window->objectName(), name);
    auto* field = control<QLineEdit>(window, QLatin1String(expected.field));
    ASSERT_NE(field, nullptr);

    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(field, &request);

    auto* menu = field->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0).toStdString(), expected.undo);
    menu->close();
}

std::string fieldMenuName(const ::testing::TestParamInfo<FieldMenu>& info)
{
    return std::string(info.param.window) + "_" + info.param.field;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FieldContextMenu, ::testing::ValuesIn(kFieldMenus), fieldMenuName);

class WindowLanguage : public GuiTest {};

TEST_F(WindowLanguage, NoTranslationOutlivesTheWindowBuiltWithIt)
{
    QWidget* spanish = openMainWindow(Language::Spanish, P2);
    QWidget* english = openMainWindow(Language::English, P2);
    EXPECT_EQ(control<QAbstractButton>(spanish, QStringLiteral("Button2"))->text(), QStringLiteral("Paso 1"));
    EXPECT_EQ(control<QAbstractButton>(english, QStringLiteral("Button2"))->text(), QStringLiteral("Step 1"));
    // Once built, the Spanish window leaves the application's look-ups in English.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "Step 1"), QStringLiteral("Step 1"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

} // namespace
} // namespace velmora::ui::gui_test
