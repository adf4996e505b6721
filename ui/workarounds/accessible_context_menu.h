#pragma once

#include "ui/accessibility/accessible_menu_entry.h"

#include <QAccessibleWidget>

class QAction;
class QMenu;

namespace velmora::ui {

// A context menu as screen readers see it: as Qt's own, but inside the window, as a child of
// the control it was opened for. Qt makes every popup's parent the application, as for a
// window of its own, so Orca, going from the menu back to the field, said the window's name
// as the context between the two; here the field is the menu's context, and nothing is said
// of the window ("Velmora Personality Analysis — made by the Velmora team. Status text.":
// the menu's item, whose ancestors end at the application, then the field). (The
// application lists the open popups among its children all the same,
// accessible_application.h, where a screen reader's review looks for them.)
class ContextMenuAccessible final : public QAccessibleWidget {
public:
    explicit ContextMenuAccessible(QMenu& menu);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu& menu() const;
};

// An item of a context menu, as Qt's own menu item is, which cannot be reached to be made.
class ContextMenuItemAccessible final : public MenuEntryAccessible {
public:
    ContextMenuItemAccessible(QMenu& menu, QAction& item);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QMenu* menu() const;
};

// Puts both in place of Qt's own; the remove takes them back, for a canary to ask Qt's own.
void installContextMenuInterfaces();
void removeContextMenuInterfaces();

} // namespace velmora::ui
