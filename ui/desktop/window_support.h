#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

namespace velmora::ui {

// Every window's frame, given to it as it is made: title, menu, minimise and close; no
// maximise and no full screen button, since each window keeps its designed size
// (fixWindowSize). X11 window managers and Windows take these hints together with the
// equal minimum and maximum size. (Qt's own Wayland title bar draws a maximise button
// whatever the hints; what happens when it is clicked is ui/workarounds/window_state_guard.cpp's
// concern.) The one place the frame's buttons are decided.
inline constexpr Qt::WindowFlags kWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                | Qt::WindowCloseButtonHint;

// Keeps a window at its designed client size for good, which its frame (kWindowFrame)
// offers no button to change (under Wayland, ui/workarounds/window_state_guard.h also
// brings it back should the compositor maximise it or make it full screen anyway).
void fixWindowSize(QWidget& window, QSize clientSize);

// A window opens with its designed client size, fixed (fixWindowSize), at its designed
// screen position, or as near to it as keeps its whole frame on the screen.
void placeWindow(QWidget& window, QPoint designedPosition, QSize clientSize);

// The same for a window whose form gives both: the size of its top-level geometry, and
// the position in its dynamic property "designedPosition". Called after setupUi.
void placeAsDesigned(QWidget& window);

// Fills the form's caption in: %1 becomes the value (the version, the step's number).
void fillCaption(QWidget& window, const QString& value);

// Shows a background picture from the resources, at twice the detail (its NAME@2x
// twin) where the screens have more than one device pixel per pixel.
void showPicture(QLabel& picture, const char* resource);

// Keyboard focus starts on this control when its window is shown.
void focusOnOpen(QWidget& control);

} // namespace velmora::ui
