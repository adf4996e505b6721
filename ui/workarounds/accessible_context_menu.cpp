// Answers: Qt's own interface for a context menu has the application for its parent, as
// for a window of its own, and its items are made only inside Qt, so Orca, going from the
// menu back to the field, said the window's name as the context between the two.
// Seen on: Qt 6.4.2 (Debian 12) with Orca 43.1.
// Upstream: none found in Qt's bug tracker or GNOME's Orca issues.
// Version check: none; no Qt version tried gives the field for parent.
// Can go: once Qt gives a context menu the control it was opened for as its parent (the
// canary GuiTest.QtsOwnContextMenuInterfaceStillHasNotTheFieldForItsParent in
// tests/ui/workarounds/accessible_context_menu_test.cpp fails that day).
#include "ui/workarounds/accessible_context_menu.h"

#include "ui/accessibility/context_menus.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace velmora::ui {
namespace {

// An item's text as shown: its mnemonic marks left out, a doubled '&' shown once.
QString shownText(const QString& text)
{
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('&') && at + 1 < text.size())
            ++at;
        shown += text.at(at);
    }
    return shown;
}

// The keys that choose the item: its shortcut, else Alt and its mnemonic letter, as Qt's own.
QString keysOf(const QAction& item)
{
    if (!item.shortcut().isEmpty())
        return item.shortcut().toString(QKeySequence::NativeText);
    const QString text = item.text();
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) == QLatin1Char('&') && text.at(at + 1) != QLatin1Char('&'))
            return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text.at(at + 1).toUpper();
        if (text.at(at) == QLatin1Char('&'))
            ++at;
    }
    return {};
}

// A context menu, and each of its items: Qt asks for an item's interface before it makes
// its own (QMenu's getOrCreateMenu).
QAccessibleInterface* contextMenuInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QMenu") && isContextMenu(*static_cast<QMenu*>(object)))
        return new ContextMenuAccessible(*static_cast<QMenu*>(object));
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto& item = *static_cast<QAction*>(object);
    const QObjectList owners = item.associatedObjects();
    for (QObject* owner : owners) {
        if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && isContextMenu(*menu))
            return new ContextMenuItemAccessible(*menu, item);
    }
    return nullptr;
}

} // namespace

ContextMenuAccessible::ContextMenuAccessible(QMenu& menu) : QAccessibleWidget(&menu, QAccessible::PopupMenu) {}

QMenu& ContextMenuAccessible::menu() const
{
    return static_cast<QMenu&>(*widget());
}

QAccessibleInterface* ContextMenuAccessible::parent() const
{
    QWidget* control = menu().parentWidget();
    return control != nullptr ? QAccessible::queryAccessibleInterface(control) : QAccessibleWidget::parent();
}

int ContextMenuAccessible::childCount() const
{
    return static_cast<int>(menu().actions().size());
}

QAccessibleInterface* ContextMenuAccessible::child(int index) const
{
    const QList<QAction*> items = menu().actions();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
}

int ContextMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    return static_cast<int>(menu().actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* ContextMenuAccessible::childAt(int x, int y) const
{
    QAction* item = menu().actionAt(menu().mapFromGlobal(QPoint(x, y)));
    return item != nullptr && !item->isSeparator() ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QString ContextMenuAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    return text.isEmpty() && t == QAccessible::Name ? menu().windowTitle() : text;
}

ContextMenuItemAccessible::ContextMenuItemAccessible(QMenu& menu, QAction& item) : MenuEntryAccessible(menu, item) {}

QMenu* ContextMenuItemAccessible::menu() const
{
    return static_cast<QMenu*>(container());
}

QString ContextMenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return shownText(entry()->text());
    case QAccessible::Accelerator:
        return keysOf(*entry());
    default:
        return {};
    }
}

QRect ContextMenuItemAccessible::rect() const
{
    if (!isValid())
        return {};
    return menu()->actionGeometry(entry()).translated(menu()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role ContextMenuItemAccessible::role() const
{
    return isValid() && entry()->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State ContextMenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = !menu()->isVisible() || !entry()->isVisible();
    state.focused = menu()->activeAction() == entry();
    state.hotTracked = menu()->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu()) != 0;
    state.disabled = entry()->isSeparator() || !entry()->isEnabled();
    state.checkable = entry()->isCheckable();
    state.checked = entry()->isChecked();
    return state;
}

QStringList ContextMenuItemAccessible::actionNames() const
{
    if (!isValid() || entry()->isSeparator())
        return {};
    return {entry()->menu() != nullptr ? showMenuAction() : pressAction()};
}

void ContextMenuItemAccessible::doAction(const QString& actionName)
{
    if (!isValid() || !entry()->isEnabled())
        return;
    if (actionName == pressAction())
        entry()->trigger();
    else if (actionName == showMenuAction())
        menu()->setActiveAction(entry());
}

// As Qt's own item: none; screen readers fall back on the accelerator text.
QStringList ContextMenuItemAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

void installContextMenuInterfaces()
{
    QAccessible::installFactory(contextMenuInterface);
}

void removeContextMenuInterfaces()
{
    QAccessible::removeFactory(contextMenuInterface);
}

} // namespace velmora::ui
