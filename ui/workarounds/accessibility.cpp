// Answers: Qt presents a plain top-level QWidget (the start, step, results and trait
// windows) as a client area, "filler" on AT-SPI and a group on UI Automation, which
// screen readers do not announce as a window. Also installs, as one factory, the
// interfaces of accessible_line_edit.cpp and accessible_option_group.cpp.
// Seen on: Qt 6.4.2 (Debian 12) and 6.8.2 (Debian 13), with Orca 43.1.
// Can go: the window role once Qt gives such a widget the window role (the canary
// QtsOwnWindowInterface in tests/ui/workarounds/accessible_interfaces_test.cpp fails that
// day); the factory with the last of the interfaces it hands out.
#include "ui/workarounds/accessibility.h"

#include "ui/desktop/accessible_menu.h"
#include "ui/workarounds/accessible_context_menu.h"
#include "ui/workarounds/accessible_line_edit.h"
#include "ui/workarounds/accessible_option_group.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace velmora::ui {
namespace {

// A menu of the menu bar, or an item of a context menu; Qt's own for the others. Qt asks
// for a menu item's interface before it makes its own (getOrCreateMenu).
QAccessibleInterface* menuEntryFor(QAction& action)
{
    const QObjectList owners = action.associatedObjects();
    for (QObject* owner : owners) {
        if (auto* menuBar = qobject_cast<QMenuBar*>(owner); menuBar != nullptr && action.menu() != nullptr)
            return new MenuBarEntryAccessible(*menuBar, action);
        if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && isContextMenu(*menu))
            return new ContextMenuItemAccessible(*menu, action);
    }
    return nullptr;
}

// Qt asks for each class of an object's ancestry, most derived first, and takes the first
// answer; it asks the factories installed last first.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // Of the windows, only the plain QWidget ones (start, step, results, trait selection)
    // get this far: Qt would expose them as a client area ("filler" on AT-SPI, a group on UI
    // Automation), which screen readers do not announce as a window. A window, not a
    // dialog: each stands on its own, and Qt's AT-SPI bridge reports activations of windows only.
    if (className == QLatin1String("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1String("QGroupBox"))
        return new OptionGroupAccessible(static_cast<QGroupBox*>(object));
    if (className == QLatin1String("QRadioButton") && qobject_cast<QGroupBox*>(object->parent()))
        return new GroupedOptionAccessible(static_cast<QRadioButton*>(object));
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QAction"))
        return menuEntryFor(*static_cast<QAction*>(object));
    if (className == QLatin1String("QMenu") && isContextMenu(*static_cast<QMenu*>(object)))
        return new ContextMenuAccessible(*static_cast<QMenu*>(object));
    if (className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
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
