#pragma once

namespace velmora::ui {

// Tells screen readers what the windows are: every top-level window a window with its
// title as name, and each menu of a menu bar with the keys that open it. Installs a
// factory that Qt consults only when an assistive technology asks about a control, so it
// costs nothing at start-up.
void installAccessibleInterfaces();

// Takes them back: controls asked about afterwards get Qt's own interfaces again.
void removeAccessibleInterfaces();

} // namespace velmora::ui
