#include "ui/desktop/accessible_menu.h"

#include "ui/desktop/access_letters.h"

#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace velmora::ui {

MenuBarEntryAccessible::MenuBarEntryAccessible(QMenuBar& menuBar, QAction& entry) : MenuEntryAccessible(menuBar, entry)
{}

QMenuBar* MenuBarEntryAccessible::menuBar() const
{
    return static_cast<QMenuBar*>(container());
}

QString MenuBarEntryAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return entry()->text();
    case QAccessible::Accelerator:
        return accessKeysOf(accessLetterIn(*menuBar(), *entry()));
    default:
        return {};
    }
}

QRect MenuBarEntryAccessible::rect() const
{
    if (!isValid())
        return {};
    return menuBar()->actionGeometry(entry()).translated(menuBar()->mapToGlobal(QPoint(0, 0)));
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
    state.invisible = !menuBar()->isVisible() || !entry()->isVisible();
    state.disabled = !entry()->isEnabled();
    state.focused = menuBar()->activeAction() == entry();
    state.hasPopup = true;
    state.expanded = entry()->menu() != nullptr && entry()->menu()->isVisible();
    state.hotTracked = menuBar()->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    return state;
}

QStringList MenuBarEntryAccessible::actionNames() const
{
    return {showMenuAction()};
}

// As Qt's item does: the menu opens, or closes when open.
void MenuBarEntryAccessible::doAction(const QString& actionName)
{
    if (!isValid() || !entry()->isEnabled() || actionName != showMenuAction())
        return;
    if (entry()->menu() != nullptr && entry()->menu()->isVisible())
        entry()->menu()->hide();
    else
        menuBar()->setActiveAction(entry());
}

QStringList MenuBarEntryAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QString keys = text(QAccessible::Accelerator);
    if (actionName != showMenuAction() || keys.isEmpty())
        return {};
    return {keys};
}

} // namespace velmora::ui
