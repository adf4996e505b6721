// Each window keeps the language it was built in, Qt's own texts included, while windows
// of the other language are open beside it.
#include "gui_test_support.h"

#include "ui/forms/window_openers.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace velmora::ui::gui_test {
namespace {

// The first entry of a field's context menu, from Qt's own catalogue (qtbase_es), in a
// main window and a step window.
struct FieldMenu {
    WindowRole role;
    int step;
    Language language;
    const char* field;
    const char* undo; // the entry's text before its shortcut
};

const FieldMenu kFieldMenus[] = {
    {WindowRole::Main, 0, Language::English, "Edit1", "&Undo"},
    {WindowRole::Main, 0, Language::Spanish, "Edit1", "&Deshacer"},
    {WindowRole::Step, 1, Language::English, "Edit5", "&Undo"},
    {WindowRole::Step, 1, Language::Spanish, "Edit5", "&Deshacer"},
};

const test_support::WindowKind& windowOf(const FieldMenu& menu)
{
    return test_support::windowKind(menu.role, menu.language, menu.step);
}

void PrintTo(const FieldMenu& menu, std::ostream* out)
{
    *out << windowOf(menu).className << ' ' << menu.field;
}

// Opens the window of that role and step in the given language.
QWidget* openIn(Language language, const FieldMenu& menu, AInt& P2)
{
    return test_support::openWindowOf(test_support::windowKind(menu.role, language, menu.step), P2);
}

class FieldContextMenu : public GuiTest, public ::testing::WithParamInterface<FieldMenu> {};

TEST_P(FieldContextMenu, SpeaksTheLanguageOfItsWindow)
{
    const FieldMenu& expected = GetParam();
    QWidget* window = openIn(expected.language, expected, P2);
    // A window of the other language open beside it must not change its menu.
    openIn(expected.language == Language::Spanish ? Language::English : Language::Spanish, expected, P2);
    ASSERT_EQ(window->objectName(), QLatin1String(windowOf(expected).className));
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
    return std::string(windowOf(info.param).className) + "_" + info.param.field;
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

// Counts the language changes Qt sends anywhere in the application while it lives.
class LanguageChangeCounter final : public QObject {
public:
    LanguageChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~LanguageChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    LanguageChangeCounter(const LanguageChangeCounter&) = delete;
    LanguageChangeCounter& operator=(const LanguageChangeCounter&) = delete;

    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int count_ = 0;
};

TEST_F(WindowLanguage, BuildingAWindowTellsTheOpenOnesOfNoLanguageChange)
{
    openMainWindow(Language::Spanish, P2); // the catalogues reach the application once, here
    QCoreApplication::sendPostedEvents();
    QWidget* english = openMainWindow(Language::English, P2);
    const LanguageChangeCounter counter;
    QWidget* spanish = openMainWindow(Language::Spanish, P2);
    openMainWindow(Language::English, P2);
    auto* field = control<QLineEdit>(spanish, QStringLiteral("Edit1"));
    ASSERT_NE(field, nullptr);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(field, &request);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(control<QAbstractButton>(english, QStringLiteral("Button2"))->text(), QStringLiteral("Step 1"));
    if (auto* menu = field->findChild<QMenu*>())
        menu->close();
}

} // namespace
} // namespace velmora::ui::gui_test
