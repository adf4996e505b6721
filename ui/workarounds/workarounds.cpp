#include "ui/workarounds/workarounds.h"

#include "ui/workarounds/accessibility.h"
#include "ui/workarounds/description_on_return.h"
#include "ui/workarounds/focus_selection.h"
#include "ui/workarounds/late_keys.h"
#include "ui/workarounds/popup_focus.h"
#include "ui/workarounds/window_state_guard.h"

#include <QApplication>

namespace velmora::ui {
namespace {

// Qt's Wayland plugin names its platforms "wayland", "wayland-egl" and so on.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

void installApplicationWorkarounds(QApplication& app)
{
    installAccessibleInterfaces();
    keepFocusSelectionsFromScreenReaders(app);
    keepPopupsFromAnnouncingTheirWindow(app);
    deliverLateKeysWhereTheyWerePressed(app);
}

void installWindowWorkarounds(QWidget& window)
{
    announceChangedDescriptionOnReturn(window);
    // Only a Wayland compositor acts on the maximise button Qt's own title bar draws
    // there; X11 window managers and Windows offer none for a fixed-size window.
    if (onWayland())
        refuseMaximisedAndFullScreen(window);
}

} // namespace velmora::ui
