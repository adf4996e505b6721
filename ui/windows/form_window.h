#pragma once

#include "core/descriptor_banks.h"
#include "ui/desktop/window_language.h"
#include "ui/desktop/window_support.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace velmora::ui {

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
    // in the base font before its controls exist, then its form's controls. ownParts() adds
    // what is the window's own (picture, place, connections, contents), still inside its
    // language, and returns the control that has the keyboard focus when it opens.
    template <typename OwnParts>
    void build(const char* className, Language language, OwnParts&& ownParts)
    {
        const LanguageScope scope(language);
        this->setObjectName(QString::fromLatin1(className));
        applyBaseFont(*this);
        ui_->setupUi(this);
        QWidget& firstFocus = ownParts();
        finishWindow(*this, firstFocus, language);
    }

    const std::unique_ptr<Form> ui_;
};

} // namespace velmora::ui
