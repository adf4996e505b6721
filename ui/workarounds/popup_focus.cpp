// Answers: as a popup takes the keyboard and gives it back, Qt reports the window under it
// as activated, though it stays the active one, and Orca announced the window over an open
// context menu and again as it closed; a context menu closing moves no focus, so nothing
// was said of the field it was opened from.
// Seen on: Qt 6.4.2 (Debian 12) with Orca 43.1.
// Upstream: none found in Qt's bug tracker or GNOME's Orca issues.
// Version check: none; no Qt version tried raises no such activation.
// Can go: once Qt raises no activation for a window that stays active under a popup (the
// canary GuiTest.QtsOwnWindowFocusStillMovesToAPopupAndBackWhileTheWindowStaysActive in
// tests/ui/workarounds/popup_focus_test.cpp fails that day).
#include "ui/workarounds/popup_focus.h"

#include "ui/accessibility/context_menus.h"
#include "ui/accessibility/held_back_events.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace velmora::ui {
namespace {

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

// Holds the window's activations back from the moment the platform's focus leaves it for a
// popup, or comes back, until Qt has told the application the focus window changed
// (QGuiApplication::focusWindowChanged, once the focus events are delivered).
class PopupFocus final : public QObject, public AccessibilityHold {
public:
    explicit PopupFocus(QApplication& app) : QObject(&app)
    {
        app.installEventFilter(this);
        connect(&app, &QGuiApplication::focusWindowChanged, this, &PopupFocus::release);
    }

    // Qt raises the activation for the window's widget (QWidgetWindow::event) or for the
    // platform window itself (QWindow::event).
    bool holdsBack(const QAccessibleEvent& event) const override
    {
        if (event.type() != QAccessible::StateChanged)
            return false;
        const QObject* source = event.object();
        return static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().active && source != nullptr
               && (source == window_ || source == widget_);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const auto* menu = qobject_cast<const QMenu*>(receiver);
        if (event->type() == QEvent::Hide && menu != nullptr && isContextMenu(*menu))
            presentFocusAgain(*this, *menu);
        else if (!holding_ && isFocusChangeOfTheActiveWindow(*receiver, *event))
            hold(*receiver);
        return false;
    }

private:
    void hold(QObject& window)
    {
        holding_ = true;
        window_ = &window;
        widget_ = QApplication::activeWindow();
        startHolding(*this);
        // Should the focus events ever come without Qt's focusWindowChanged after them, the
        // hold still ends as the event loop next runs.
        QTimer::singleShot(0, this, &PopupFocus::release);
    }

    void release()
    {
        if (!holding_)
            return;
        holding_ = false;
        window_ = nullptr;
        widget_ = nullptr;
        stopHolding(*this);
    }

    bool holding_ = false;
    QPointer<QObject> window_;
    QPointer<QWidget> widget_;
};

} // namespace

void keepPopupsFromAnnouncingTheirWindow(QApplication& app)
{
    new PopupFocus(app); // the application's child, freed with it
}

} // namespace velmora::ui
