#pragma once

#include <QString>
#include <Qt>

#include <vector>

class QAbstractButton;
class QAction;
class QWidget;

namespace velmora::storm {

// What a user can reach in a window: enabled buttons, tick boxes and options;
// the text fields and memo; the items of its menus.
std::vector<QAbstractButton*> enabledButtons(const QWidget& window);
std::vector<QWidget*> textEditors(const QWidget& window);
std::vector<QAction*> menuItems(const QWidget& window);

// Types the text into the control key by key.
void typeInto(QWidget& editor, const QString& text);

// Presses a key where the window's keyboard focus is, or on the window when nothing has focus.
// Returns the control that received the key.
QWidget* pressKeyOnFocus(QWidget& window, Qt::Key key);

// Chooses a menu item.
void chooseMenuItem(QAction& item);

} // namespace velmora::storm
