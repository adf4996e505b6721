// What screen readers are told the program's windows and menu bars are, as designed: a
// plain top-level QWidget (the start, step, results and trait windows) is a window, where
// Qt would present a client area ("filler" on AT-SPI, a group on UI Automation) that
// screen readers do not announce as a window (the canary QtsOwnWindowInterface in
// tests/ui/workarounds/accessible_interfaces_test.cpp says so the day Qt changes); and a
// menu of the menu bar says the keys that open it (accessible_menu.h). The work-arounds'
// own interfaces are installed beside these, each by its own file (ui/workarounds/).
#include "ui/desktop/accessibility.h"

#include "ui/desktop/accessible_menu.h"

#include <QAccessibleWidget>
#include <QMenuBar>

namespace velmora::ui {
namespace {

// A menu of the menu bar; Qt's own for every other action. Qt asks for a menu item's
// interface before it makes its own (getOrCreateMenu).
QAccessibleInterface* menuBarEntryFor(QAction& action)
{
    const QObjectList owners = action.associatedObjects();
    for (QObject* owner : owners) {
        if (auto* menuBar = qobject_cast<QMenuBar*>(owner); menuBar != nullptr && action.menu() != nullptr)
            return new MenuBarEntryAccessible(*menuBar, action);
    }
    return nullptr;
}

// Qt asks for each class of an object's ancestry, most derived first, and takes the first
// answer; it asks the factories installed last first.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // Of the windows, only the plain QWidget ones (start, step, results, trait selection)
    // get this far. A window, not a dialog: each stands on its own, and Qt's AT-SPI bridge
    // reports activations of windows only.
    if (className == QLatin1String("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1String("QAction"))
        return menuBarEntryFor(*static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(interfaceFor);
}

void removeAccessibleInterfaces()
{
    QAccessible::removeFactory(interfaceFor);
}

} // namespace velmora::ui
