#pragma once

class QApplication;

namespace velmora::ui {

// A popup (a menu) opening and closing is no change of window, and screen readers should
// not hear one:
// - As a popup takes the keyboard and gives it back, the platform moves its focus from the
//   window under it to the popup and back, and Qt tells screen readers, each time, that the
//   window became active, though it never stopped being the active one. Orca then announced
//   the window ("… frame", and what the window says of itself) over an open context menu,
//   and again as it closed. Those activations are kept from assistive technology; a window
//   that really becomes active (opened, or come back to from another) is still announced.
//   The focus events themselves reach the window, and every event filter, as Qt delivers them.
//   It is the X server that moves its focus so, as the popup grabs the keyboard and lets it
//   go (what Qt makes of it: isFocusChangeOfTheActiveWindow in popup_focus.cpp). Orca 43
//   takes the context menu's item for the start of another window, a popup's accessible
//   parent being the application as for every top-level widget, and announces the main
//   window over it ("Velmora Personality Analysis — made by the Velmora team frame. Select
//   Step 1 or Special Analysis."). A menu of the menu bar hangs under its menu-bar item, so
//   Orca takes the same activation for the menu's own window and says nothing of it.
// - A context menu closing gives the keyboard back to the control it was opened from
//   without moving Qt's focus, so Qt says nothing and screen readers were left on the
//   closed menu: the control is presented as focused again, as when it was entered. (As the
//   last popup closes, Qt only sends the focus widget a focus-in event.)
void keepPopupsFromAnnouncingTheirWindow(QApplication& app);

} // namespace velmora::ui
