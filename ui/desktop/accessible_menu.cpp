#include "ui/desktop/accessible_menu.h"

#include "ui/desktop/access_letters.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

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

} // namespace

MenuBarEntryAccessible::MenuBarEntryAccessible(QMenuBar& menuBar, QAction& entry) : menuBar_(&menuBar), entry_(&entry)
{
}

bool MenuBarEntryAccessible::isValid() const
{
    return !menuBar_.isNull() && !entry_.isNull();
}

QObject* MenuBarEntryAccessible::object() const
{
    return entry_;
}

QAccessibleInterface* MenuBarEntryAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(menuBar_);
}

QAccessibleInterface* MenuBarEntryAccessible::child(int index) const
{
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(entry_->menu()) : nullptr;
}

int MenuBarEntryAccessible::childCount() const
{
    return isValid() && entry_->menu() != nullptr ? 1 : 0;
}

int MenuBarEntryAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child != nullptr && childCount() == 1 && child->object() == entry_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuBarEntryAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* menu = child(0);
    return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuBarEntryAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return entry_->text();
    case QAccessible::Accelerator:
        return accessKeysOf(accessLetterIn(*menuBar_, *entry_));
    default:
        return {};
    }
}

void MenuBarEntryAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuBarEntryAccessible::rect() const
{
    if (!isValid())
        return {};
    return menuBar_->actionGeometry(entry_).translated(menuBar_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuBarEntryAccessible::role() const
{
    return QAccessible::MenuItem;
}

QAccessible::State MenuBarEntryAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = !menuBar_->isVisible() || !entry_->isVisible();
    state.disabled = !entry_->isEnabled();
    state.focused = menuBar_->activeAction() == entry_;
    state.hasPopup = true;
    state.expanded = entry_->menu() != nullptr && entry_->menu()->isVisible();
    state.hotTracked = menuBar_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    return state;
}

void* MenuBarEntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuBarEntryAccessible::actionNames() const
{
    return {showMenuAction()};
}

// As Qt's item does: the menu opens, or closes when open.
void MenuBarEntryAccessible::doAction(const QString& actionName)
{
    if (!isValid() || !entry_->isEnabled() || actionName != showMenuAction())
        return;
    if (entry_->menu() != nullptr && entry_->menu()->isVisible())
        entry_->menu()->hide();
    else
        menuBar_->setActiveAction(entry_);
}

QStringList MenuBarEntryAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QString keys = text(QAccessible::Accelerator);
    if (actionName != showMenuAction() || keys.isEmpty())
        return {};
    return {keys};
}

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

} // namespace velmora::ui
