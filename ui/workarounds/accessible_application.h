#pragma once

#include <QAccessibleApplication>

namespace velmora::ui {

// The application as screen readers see it: Qt's, whose children are the top-level
// windows but never a popup (QAccessibleApplication leaves out every window of type
// Qt::Popup), so an open menu was in no one's children and a screen reader's review of
// the application could not find it; without this interface a menu's items reach Orca
// through focus events only. Here the open popups come after the windows.
class ApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
};

// Puts ApplicationAccessible in place of Qt's application interface; the remove takes
// it back, for a canary to ask Qt's own.
void installApplicationInterface();
void removeApplicationInterface();

} // namespace velmora::ui
