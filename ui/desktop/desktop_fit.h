#pragma once

class QWidget;

namespace velmora::ui {

// Labels, tick boxes and options are drawn straight on the light background pictures,
// so their text stays dark under any desktop palette. Controls with a background of
// their own (buttons, text fields, the memo, the menu) keep the desktop's colours.
// Applied once the window's controls exist.
void keepTextDarkOverPictures(QWidget& window);

} // namespace velmora::ui
