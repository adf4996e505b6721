#pragma once

#include "core/descriptor_banks.h"
#include "ui/desktop/window_fonts.h"
#include "ui/desktop/window_language.h"

#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace velmora::ui {

// Every window's frame, given to it as it is made: title, menu, minimise and close; no
// maximise and no full screen button, since nothing in the windows follows a resize and
// each keeps its designed client size for good (showDesign). X11 window managers and
// Windows take these hints together with the equal minimum and maximum size. (Qt's own
// Wayland title bar draws a maximise button whatever the hints; what happens when it is
// clicked is ui/workarounds/window_state_guard.cpp's concern.) The one place the frame's
// buttons are decided.
inline constexpr Qt::WindowFlags kWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                | Qt::WindowCloseButtonHint;

// Where a window opens and how large its client area is: its designed position on the
// screen (the top-left corner of its frame) and its client size.
struct WindowPlace {
    QPoint position;
    QSize clientSize;
};

// What a window's design gives it beyond its form's controls, the parts in which windows
// differ and which every window shows the same way.
struct WindowDesign {
    // Its object name (ui/forms/class_names.h) and the language it is built in.
    const char* className;
    Language language;
    // The resource of the background picture its form's Image1 shows.
    const char* picture;
    // What the %1 of its form's caption becomes; a null string for a caption without one.
    QString captionValue = {};
    // Where it opens, for a form that does not say: a form that does gives its size by its
    // top-level geometry and its position by its dynamic property "designedPosition".
    std::optional<WindowPlace> place = std::nullopt;
};

// Every window's design, shown as soon as its form's controls exist: its background picture
// at the screens' density, its caption filled in, and its client size, fixed for good (under
// Wayland, ui/workarounds/window_state_guard.h also brings it back should the compositor
// maximise the window or make it full screen anyway), at its designed position or as near
// to it as keeps its whole frame on the screen.
void showDesign(QWidget& window, QLabel& picture, const WindowDesign& design);

// The end of every window's building, once its own parts are in place: keyboard focus
// on firstFocus when it is shown; Enter and keypad Enter press whichever push button has
// the focus, as Space does; text drawn on the pictures stays dark; the fields' context
// menus speak the window's language; the window's answers to its platform's behaviour
// (ui/workarounds/) are in place.
void finishWindow(QWidget& window, QWidget& firstFocus, Language language);

// Every window of the program: a Qt window (Base, QWidget or QMainWindow) in the program's
// frame, made from its Designer form (Form, the form's generated Ui class). It owns what
// every window does when it is built; the window itself adds only what is its own.
template <typename Base, typename Form>
class FormWindow : public Base {
protected:
    explicit FormWindow(QWidget* parent) : Base(parent, kWindowFrame), ui_(std::make_unique<Form>()) {}

    // Builds the window, as every window is built: inside its language, named by its class,
    // in the base font before its controls exist, then its form's controls and its design
    // (showDesign). ownParts() adds what is the window's own (connections, contents, its
    // description), still inside its language, and returns the control that has the keyboard
    // focus when it opens.
    template <typename OwnParts>
    void build(const WindowDesign& design, OwnParts&& ownParts)
    {
        const LanguageScope scope(design.language);
        this->setObjectName(QString::fromLatin1(design.className));
        applyBaseFont(*this);
        ui_->setupUi(this);
        showDesign(*this, *ui_->Image1, design);
        QWidget& firstFocus = ownParts();
        finishWindow(*this, firstFocus, design.language);
    }

    const std::unique_ptr<Form> ui_;
};

} // namespace velmora::ui
