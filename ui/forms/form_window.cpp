#include "ui/forms/form_window.h"

#include "ui/desktop/desktop_fit.h"
#include "ui/desktop/screen_placement.h"
#include "ui/desktop/sharp_pictures.h"
#include "ui/workarounds/workarounds.h"

#include <QPushButton>
#include <QVariant>

namespace velmora::ui {
namespace {

// The place a form gives its window: the size of its top-level geometry, and the position
// in its dynamic property "designedPosition". Read after setupUi.
WindowPlace placeInForm(const QWidget& window)
{
    const QVariant designedPosition = window.property("designedPosition");
    if (!designedPosition.isValid())
        // A form without it would open its window at the top-left corner of the screen.
        qFatal("placeInForm: the form of %s gives no designedPosition", qPrintable(window.objectName()));
    return {designedPosition.toPoint(), window.size()};
}

// Keyboard focus starts on this control when its window is shown.
void focusOnOpen(QWidget& control)
{
    // Set before the window is shown, this makes the control its window's focus widget.
    control.setFocus(Qt::OtherFocusReason);
}

// A push button outside a dialog would otherwise ignore Enter; an auto-default one
// clicks on Enter while it has the focus, and only then.
void pressFocusedButtonOnEnter(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

} // namespace

void showDesign(QWidget& window, QLabel& picture, const WindowDesign& design)
{
    picture.setPixmap(sharpPicture(design.picture));
    if (!design.captionValue.isNull())
        window.setWindowTitle(window.windowTitle().arg(design.captionValue));
    const WindowPlace place = design.place ? *design.place : placeInForm(window);
    // Nothing in the windows follows a resize, so none is offered.
    window.setFixedSize(place.clientSize);
    window.move(openingPosition(place.position, place.clientSize));
}

void finishWindow(QWidget& window, QWidget& firstFocus, Language language)
{
    focusOnOpen(firstFocus);
    pressFocusedButtonOnEnter(window);
    keepTextDarkOverPictures(window);
    keepContextMenusIn(language, window);
    setWindowLanguage(language, window);
    installWindowWorkarounds(window);
}

} // namespace velmora::ui
