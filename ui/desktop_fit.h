#pragma once

class QWidget;

namespace velmora::ui {

// Enter and keypad Enter press whichever push button of the window has the focus, as
// Space does; a push button outside a dialog would otherwise ignore them.
void pressFocusedButtonOnEnter(QWidget& window);

// Labels, tick boxes and options are drawn straight on the light background pictures,
// so their text stays dark under any desktop palette. Controls with a background of
// their own (buttons, text fields, the memo, the menu) keep the desktop's colours.
void keepTextDarkOverPictures(QWidget& window);

} // namespace velmora::ui
