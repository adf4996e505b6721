#include "ui/desktop/keyboard_conventions.h"

#include "ui/desktop/menu_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace velmora::ui {
namespace {

bool isAltChord(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

bool typesText(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().at(0).isPrint();
}

// Fields, memos and whatever else takes typed text.
bool takesText(const QObject& receiver)
{
    return receiver.isWidgetType() && static_cast<const QWidget&>(receiver).testAttribute(Qt::WA_InputMethodEnabled);
}

bool isContextMenuKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

class KeyboardConventions final : public QObject {
public:
    explicit KeyboardConventions(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(*receiver, static_cast<QKeyEvent&>(*event));
        case QEvent::ContextMenu:
            if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
                expectKeyboardMenu();
            return false;
        case QEvent::Show:
            if (keyboardMenuExpected_ && qobject_cast<QMenu*>(receiver) != nullptr) {
                keyboardMenuExpected_ = false;
                startOnFirstItem(*static_cast<QMenu*>(receiver));
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPressed(QObject& receiver, const QKeyEvent& key)
    {
        if (isAltChord(key) && typesText(key) && takesText(receiver))
            return true; // dropped: the field neither types it nor passes it on
        if (isContextMenuKey(key) && receiver.isWidgetType()) {
            openContextMenu(static_cast<QWidget&>(receiver), key.modifiers());
            return true;
        }
        return false;
    }

    // As Qt does for the Menu key: the menu of the focused control, at its caret.
    static void openContextMenu(QWidget& control, Qt::KeyboardModifiers modifiers)
    {
        if (!control.isEnabled())
            return;
        const QPoint position = control.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, position, control.mapToGlobal(position), modifiers);
        QCoreApplication::sendEvent(&control, &request);
    }

    // The control asked opens its menu while it handles the request, or not at all: the
    // expectation lasts until the events already queued are done.
    void expectKeyboardMenu()
    {
        keyboardMenuExpected_ = true;
        const auto endExpectation = [this] { keyboardMenuExpected_ = false; };
        QMetaObject::invokeMethod(this, endExpectation, Qt::QueuedConnection);
    }

    // Once the menu is shown and laid out, unless something chose an item already.
    static void startOnFirstItem(QMenu& menu)
    {
        QMetaObject::invokeMethod(
            &menu,
            [&menu] {
                if (menu.activeAction() == nullptr)
                    selectFirstItem(menu);
            },
            Qt::QueuedConnection);
    }

    bool keyboardMenuExpected_ = false;
};

} // namespace

void installKeyboardConventions(QApplication& app)
{
    app.installEventFilter(new KeyboardConventions(&app));
}

} // namespace velmora::ui
