#pragma once

#include "ui/accessibility/accessible_menu_entry.h"

class QAction;
class QMenuBar;

namespace velmora::ui {

// A menu of the menu bar as screen readers see it: as Qt's own item, but with the keys that
// open it, "Alt+C", as its action's key binding (which Qt's AT-SPI bridge hands out) and its
// accelerator text (which it falls back on, as does UI Automation), where Qt's item finds
// none, the captions carrying no '&' (access_letters.h).
// Nothing is said of the menu as an item's context: Qt's menu popup has the AT-SPI role
// "popup menu" (Qt maps none of its roles to "menu"). Orca 43.1's speech formatting has no
// format for that role; Orca 48.1 has a _generate_popup_menu, but generator.py's table of
// generators has no entry for the role ("lacks dedicated generator", its debug log says),
// so it gets the default presentation, which says nothing of an ancestor. The bar's item,
// a "menu item" under Qt 6.8, says nothing as context either.
class MenuBarEntryAccessible final : public MenuEntryAccessible {
public:
    MenuBarEntryAccessible(QMenuBar& menuBar, QAction& entry);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QMenuBar* menuBar() const;
};

} // namespace velmora::ui
