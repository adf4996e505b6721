// Answers: as a popup takes the keyboard and gives it back, Qt reports the window under it
// as activated, though it stays the active one, and Orca announced the window over an open
// context menu and again as it closed; a context menu closing moves no focus, so nothing
// was said of the field it was opened from.
// Seen on: Qt 6.4.2 (Debian 12) with Orca 43.1.
// Can go: once Qt raises no activation for a window that stays active under a popup
// (FieldKeys.AContextMenuOpeningAndClosingIsNoActivationOfItsWindow then passes without it).
#include "ui/workarounds/popup_focus.h"

#include "ui/accessibility/context_menus.h"
#include "ui/workarounds/focus_selection.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace velmora::ui {
namespace {

// Set on a window while it handles the platform's focus going to a popup or coming back,
// the window staying the active one throughout.
constexpr char kAlreadyActive[] = "velmoraAlreadyActive";

// Qt 6.4 raises the window's "active" state change on both (QWidgetWindow::event), and its
// AT-SPI bridge sends either as an activation, the window being still the active one.
bool isFocusChangeOfTheActiveWindow(const QObject& receiver, const QEvent& event)
{
    const QWidget* active = QApplication::activeWindow();
    return (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut) && receiver.isWindowType()
           && active != nullptr && active->windowHandle() == &receiver;
}

void presentFocus()
{
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr || QApplication::activePopupWidget() != nullptr)
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// Once the menu's closing is done: the control that has the keyboard again, as focused. A
// menu deleted on closing (a field's) is waited for: Orca says the context of the new focus
// from where the old one stood, and the menu's items, outside the window, would have it say
// the window's name first; an item gone is no context.
void presentFocusAgain(QObject& context, const QMenu& menu)
{
    if (menu.testAttribute(Qt::WA_DeleteOnClose))
        QObject::connect(&menu, &QObject::destroyed, &context, presentFocus, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(&context, presentFocus, Qt::QueuedConnection);
}

void setMark(QObject* object, bool marked)
{
    if (object != nullptr)
        object->setProperty(kAlreadyActive, marked ? QVariant(true) : QVariant());
}

class PopupFocus final : public QObject {
public:
    explicit PopupFocus(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const auto* menu = qobject_cast<const QMenu*>(receiver);
        if (event->type() == QEvent::Hide && menu != nullptr && isContextMenu(*menu)) {
            presentFocusAgain(*this, *menu);
            return false;
        }
        if (!isFocusChangeOfTheActiveWindow(*receiver, *event) || receiver->property(kAlreadyActive).toBool())
            return false;
        // Handed on marked, as focus_selection.cpp does: Qt raises the activation within,
        // for the window's widget (QWidgetWindow) or for the platform window itself.
        const QPointer<QObject> window(receiver);
        const QPointer<QWidget> widget(QApplication::activeWindow());
        setMark(window, true);
        setMark(widget, true);
        deliverHoldingBack(*window, event);
        setMark(window, false);
        setMark(widget, false);
        return true;
    }
};

} // namespace

void keepPopupsFromAnnouncingTheirWindow(QApplication& app)
{
    app.installEventFilter(new PopupFocus(&app));
}

bool reactivatesTheActiveWindow(const QAccessibleEvent& event)
{
    if (event.type() != QAccessible::StateChanged)
        return false;
    const auto& change = static_cast<const QAccessibleStateChangeEvent&>(event);
    const QObject* source = event.object();
    return change.changedStates().active && source != nullptr && source->property(kAlreadyActive).toBool();
}

} // namespace velmora::ui
