#pragma once

#include "ui/accessibility/accessible_menu_entry.h"

class QAction;
class QMenuBar;

namespace velmora::ui {

// A menu of the menu bar as screen readers see it: as Qt's own item, but with the keys that
// open it, "Alt+C", as its action's key binding (which Qt's AT-SPI bridge hands out) and its
// accelerator text (which it falls back on, as does UI Automation), where Qt's item finds
// none, the captions carrying no '&' (access_letters.h).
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
