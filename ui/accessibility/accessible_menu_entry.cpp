#include "ui/accessibility/accessible_menu_entry.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace velmora::ui {

MenuEntryAccessible::MenuEntryAccessible(QWidget& container, QAction& entry) : container_(&container), entry_(&entry) {}

QWidget* MenuEntryAccessible::container() const
{
    return container_;
}

QAction* MenuEntryAccessible::entry() const
{
    return entry_;
}

bool MenuEntryAccessible::isValid() const
{
    return !container_.isNull() && !entry_.isNull();
}

QObject* MenuEntryAccessible::object() const
{
    return entry_;
}

QAccessibleInterface* MenuEntryAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(container_);
}

QAccessibleInterface* MenuEntryAccessible::child(int index) const
{
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(entry_->menu()) : nullptr;
}

int MenuEntryAccessible::childCount() const
{
    return isValid() && entry_->menu() != nullptr ? 1 : 0;
}

int MenuEntryAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr && childCount() == 1 && child->object() == entry_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuEntryAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

void MenuEntryAccessible::setText(QAccessible::Text, const QString&) {}

void* MenuEntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

} // namespace velmora::ui
