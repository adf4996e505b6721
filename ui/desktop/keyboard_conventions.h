#pragma once

class QApplication;

namespace velmora::ui {

// Keys that behave in every window as on Windows and GNOME, whatever the control:
// - An Alt chord never types into a field. (Qt lets Alt+letter insert the letter, since
//   some keyboards send AltGr as Alt; AltGr arrives as Ctrl+Alt on Windows and without
//   Alt on X11, and still types.)
// - Shift+F10 opens the focused control's context menu, as the Menu key does.
// - A context menu opened from the keyboard starts on its first item, so that it opens
//   as a menu with something in it to say, not silently.
// - Screen readers hear each menu of a bar with the keys that open it, and each window as
//   a window (accessibility.h).
void installKeyboardConventions(QApplication& app);

} // namespace velmora::ui
