#include "gui_test_support.h"

#include "app_setup.h"
#include "report/report.h"

#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

namespace velmora::ui::testing {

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

void click(QWidget* window, const QString& buttonName)
{
    auto* button = control<QAbstractButton>(window, buttonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString();
    // Tick boxes and options react where their mark and caption are, at the left.
    const bool hasMark = button->inherits("QCheckBox") || button->inherits("QRadioButton");
    const QPoint where = hasMark ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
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
    processDeletions();
    EXPECT_TRUE(older.isNull()) << "the window whose button was pressed is freed";
    ASSERT_FALSE(newer.isNull());
    EXPECT_TRUE(newer->isVisible());
}

void processDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<std::string> memoLines(QWidget* resultsWindow)
{
    std::vector<std::string> lines;
    auto* memo = control<QPlainTextEdit>(resultsWindow, QStringLiteral("Memo1"));
    if (memo == nullptr)
        return lines;
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

std::vector<std::string> expectedMemo(const AInt& record)
{
    std::vector<std::string> lines{"Memo1"};
    for (const std::string& line : composeReport(record))
        lines.push_back(line);
    return lines;
}

void GuiTest::TearDown()
{
    deleteRemainingWindows();
    processDeletions();
}

} // namespace velmora::ui::testing
