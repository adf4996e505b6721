#pragma once

class QWidget;

namespace velmora::ui {

// What every window needs to behave the same on any desktop, applied once its controls
// exist:
// - Enter and keypad Enter press whichever push button of the window has the focus, as
//   Space does; a push button outside a dialog would otherwise ignore them.
// - Labels, tick boxes and options are drawn straight on the light background pictures,
//   so their text stays dark under any desktop palette. Controls with a background of
//   their own (buttons, text fields, the memo, the menu) keep the desktop's colours.
void fitToDesktop(QWidget& window);

} // namespace velmora::ui
