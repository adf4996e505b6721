#pragma once

class QMenu;
class QMenuBar;

namespace velmora::ui {

// Opens a window's menus from the keyboard as Windows and GNOME do: F10 the first menu;
// Alt and a menu's access letter (one a menu, access_letters.h) that menu, from anywhere
// in the window, an open menu included; the letter alone once the menu bar has the keyboard
// (after Alt or F10). The letters show while Alt is held (access_letters.h). A menu opened
// so starts on its first item, so that a screen reader says the menu and what it offers
// first.
void openMenusFromKeyboard(QMenuBar& menuBar);

// Makes the menu's first item that can be chosen its current one, as a key would.
void selectFirstItem(QMenu& menu);

} // namespace velmora::ui
