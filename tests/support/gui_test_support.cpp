#include "gui_test_support.h"

#include "app/app_setup.h"

#include <QContextMenuEvent>
#include <QTest>

#include <algorithm>

namespace velmora::ui::gui_test {

QString windowClass(test_support::WindowRole role, Language language, int step)
{
    return QString::fromLatin1(test_support::windowKind(role, language, step).className);
}

std::vector<QWidget*> openWindows(const QString& name)
{
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            windows.push_back(widget);
    }
    return windows;
}

QWidget* windowOpenedBy(const QString& name, const std::function<void()>& action)
{
    const std::vector<QWidget*> before = openWindows(name);
    action();
    std::vector<QWidget*> opened;
    for (QWidget* window : openWindows(name)) {
        if (std::find(before.begin(), before.end(), window) == before.end())
            opened.push_back(window);
    }
    EXPECT_EQ(opened.size(), 1u) << "windows named " << name.toStdString() << " opened";
    return opened.size() == 1 ? opened.front() : nullptr;
}

QWidget* onlyWindow(const QString& name)
{
    const std::vector<QWidget*> windows = openWindows(name);
    EXPECT_EQ(windows.size(), 1u) << "open windows named " << name.toStdString();
    return windows.empty() ? nullptr : windows.back();
}

QString textDesignedFor(const test_support::WindowKind& kind, const std::string& control)
{
    const std::string text = test_support::designedText(kind, control);
    if (text.empty())
        ADD_FAILURE() << kind.className << " has no designed text for " << control;
    return QString::fromStdString(text);
}

void activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void click(QWidget* window, const QString& buttonName)
{
    auto* button = control<QAbstractButton>(window, buttonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString();
    test_support::clickWithMouse(*button);
}

void chooseMenuItem(QWidget* window, const QString& actionName)
{
    auto* action = control<QAction>(window, actionName);
    ASSERT_NE(action, nullptr);
    action->trigger();
}

std::vector<std::string> tabOrder(QWidget* window, const QString& first, int count)
{
    std::vector<std::string> names;
    QWidget* current = control<QWidget>(window, first);
    while (current != nullptr && static_cast<int>(names.size()) < count) {
        names.push_back(current->objectName().toStdString());
        do {
            current = current->nextInFocusChain();
        } while (current != nullptr && (!(current->focusPolicy() & Qt::TabFocus) || !current->isVisibleTo(window)));
    }
    return names;
}

void expectClosesOnlyItself(const std::function<QWidget*()>& open, const QString& buttonName)
{
    QPointer<QWidget> older = open();
    QPointer<QWidget> newer = open();
    click(older, buttonName);
    settleDeletions();
    EXPECT_TRUE(older.isNull()) << "the window whose button was pressed is freed";
    ASSERT_FALSE(newer.isNull());
    EXPECT_TRUE(newer->isVisible());
}

std::string kindName(const ::testing::TestParamInfo<test_support::WindowKind>& info)
{
    return info.param.className;
}

void PrintTo(const FieldOf& field, std::ostream* out)
{
    *out << field.window.className << '.' << field.field;
}

std::vector<FieldOf> everyFirstField()
{
    using test_support::WindowRole;
    std::vector<FieldOf> fields;
    for (const test_support::WindowKind& main : test_support::windowKindsIn(WindowRole::Main))
        fields.push_back({main, "Edit1", "Button1"});
    for (const test_support::WindowKind& step : test_support::windowKindsIn(WindowRole::Step))
        fields.push_back({step, "Edit1", "CheckBox9"});
    return fields;
}

std::string fieldName(const ::testing::TestParamInfo<FieldOf>& info)
{
    return std::string(info.param.window.className) + "_" + info.param.field;
}

QWidget* openActiveWindow(const test_support::WindowKind& kind, AInt& P2)
{
    QWidget* window = test_support::openWindowOf(kind, P2);
    activate(window);
    return window;
}

QLineEdit* tabIntoField(QWidget* window, const FieldOf& field)
{
    control<QWidget>(window, QString::fromLatin1(field.before))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* entered = control<QLineEdit>(window, QString::fromLatin1(field.field));
    EXPECT_EQ(QApplication::focusWidget(), entered) << "Tab did not enter the field";
    return entered;
}

FocusEventsSeen::FocusEventsSeen(const QObject& receiver) : receiver_(receiver)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusEventsSeen::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver == &receiver_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        seen_.emplace_back(event->type(), event->spontaneous());
    return false;
}

QMenu* openContextMenu(QLineEdit& field)
{
    const QPoint caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, caret, field.mapToGlobal(caret));
    QCoreApplication::sendEvent(&field, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void closePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QAction* firstItem(QMenu* menu)
{
    for (QAction* item : menu->actions()) {
        if (item->isEnabled() && item->isVisible() && !item->isSeparator())
            return item;
    }
    return nullptr;
}

std::string languageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param == Language::Spanish ? "Spanish" : "English";
}

void GuiTest::TearDown()
{
    deleteRemainingWindows();
    settleDeletions();
}

} // namespace velmora::ui::gui_test
