#include "user_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace velmora::storm {
namespace {

bool canBeReached(const QWidget& control, const QWidget& window)
{
    return control.isEnabled() && control.isVisibleTo(&window);
}

// The key that types a character on a keyboard; Qt numbers letter keys by their capital.
Qt::Key keyOf(QChar character)
{
    if (character == QLatin1Char('\n'))
        return Qt::Key_Return;
    return static_cast<Qt::Key>(character.toUpper().unicode());
}

} // namespace

std::vector<QAbstractButton*> enabledButtons(const QWidget& window)
{
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (canBeReached(*button, window))
            buttons.push_back(button);
    }
    return buttons;
}

std::vector<QWidget*> textEditors(const QWidget& window)
{
    std::vector<QWidget*> editors;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool isEditor = qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control);
        if (isEditor && canBeReached(*control, window))
            editors.push_back(control);
    }
    return editors;
}

std::vector<QAction*> menuItems(const QWidget& window)
{
    std::vector<QAction*> items;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            if (item->isEnabled() && !item->isSeparator() && item->menu() == nullptr)
                items.push_back(item);
        }
    }
    return items;
}

void typeInto(QWidget& editor, const QString& text)
{
    // Key by key with the text attached: QTest's own typing knows only ASCII.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &editor, keyOf(character), QString(character), Qt::NoModifier);
}

QWidget* pressKeyOnFocus(QWidget& window, Qt::Key key)
{
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyClick(target, key);
    return target;
}

void chooseMenuItem(QAction& item)
{
    item.trigger();
}

} // namespace velmora::storm
