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
// - A context menu closing gives the keyboard back to the control it was opened from
//   without moving Qt's focus, so Qt says nothing and screen readers were left on the
//   closed menu: the control is presented as focused again, as when it was entered.
void keepPopupsFromAnnouncingTheirWindow(QApplication& app);

} // namespace velmora::ui
