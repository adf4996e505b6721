#include "ui/windows/form_window.h"

#include "ui/desktop/desktop_fit.h"
#include "ui/workarounds/workarounds.h"

#include <QPushButton>

namespace velmora::ui {
namespace {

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
    showPicture(picture, design.picture);
    if (!design.captionValue.isNull())
        fillCaption(window, design.captionValue);
    if (design.place)
        placeWindow(window, design.place->position, design.place->clientSize);
    else
        placeAsDesigned(window);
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
