#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace velmora::ui {

// An entry of a menu bar or of a menu, as screen readers see it where the program makes
// its interface rather than Qt: an action shown in the bar or menu that holds it, its
// parent, and whose one child is the menu it opens, if it opens one. What the entry says
// and does (its text, place, role, state and actions) is each kind of entry's own.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    bool isValid() const override;
    QObject* object() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

protected:
    MenuEntryAccessible(QWidget& container, QAction& entry);

    // The bar or menu holding the entry, and the entry; either may be gone (isValid).
    QWidget* container() const;
    QAction* entry() const;

private:
    QPointer<QWidget> container_;
    QPointer<QAction> entry_;
};

} // namespace velmora::ui
