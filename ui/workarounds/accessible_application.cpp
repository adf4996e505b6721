// Answers: Qt's application interface (QAccessibleApplication, qtbase's
// src/gui/accessible/qaccessibleobject.cpp) lists the top-level windows as its children
// but leaves out every window of type Qt::Popup, so an open menu was in no one's children
// and Orca's review of the application, and its "where am I", could not find it.
// Seen on: Qt 6.4.2 (Debian 12) with Orca 43.1.
// Upstream: none found in Qt's bug tracker.
// Version check: none; every Qt version tried still needs it.
// Can go: once Qt lists open popups among the application's children (the canary
// GuiTest.QtsOwnApplicationInterfaceStillLeavesAnOpenPopupOut in
// tests/ui/workarounds/accessible_application_test.cpp fails that day).
#include "ui/workarounds/accessible_application.h"

#include <QApplication>
#include <QWidget>

namespace velmora::ui {
namespace {

// The popups open now, the one opened first first (a submenu after its menu).
QList<QWidget*> openPopups()
{
    QList<QWidget*> popups;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->windowType() == Qt::Popup && window->isVisible())
            popups.append(window);
    }
    return popups;
}

QAccessibleInterface* applicationInterface(const QString& className, QObject*)
{
    return className == QLatin1String("QApplication") ? new ApplicationAccessible : nullptr;
}

} // namespace

int ApplicationAccessible::childCount() const
{
    return QAccessibleApplication::childCount() + static_cast<int>(openPopups().size());
}

QAccessibleInterface* ApplicationAccessible::child(int index) const
{
    const int windows = QAccessibleApplication::childCount();
    if (index < windows)
        return QAccessibleApplication::child(index);
    return QAccessible::queryAccessibleInterface(openPopups().value(index - windows));
}

int ApplicationAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int window = QAccessibleApplication::indexOfChild(child);
    if (window >= 0 || child == nullptr)
        return window;
    const auto popup = openPopups().indexOf(qobject_cast<QWidget*>(child->object()));
    return popup < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(popup);
}

// With a popup open, the keyboard is the popup's: it is the application's focus.
QAccessibleInterface* ApplicationAccessible::focusChild() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return QAccessible::queryAccessibleInterface(popup);
    return QAccessibleApplication::focusChild();
}

void installApplicationInterface()
{
    QAccessible::installFactory(applicationInterface);
}

void removeApplicationInterface()
{
    QAccessible::removeFactory(applicationInterface);
}

} // namespace velmora::ui
