#include "ui/workarounds/workarounds.h"

#include "ui/workarounds/accessible_application.h"
#include "ui/workarounds/accessible_context_menu.h"
#include "ui/workarounds/accessible_line_edit.h"
#include "ui/workarounds/accessible_option_group.h"
#include "ui/workarounds/description_on_return.h"
#include "ui/workarounds/focus_selection.h"
#include "ui/workarounds/late_keys.h"
#include "ui/workarounds/popup_focus.h"
#include "ui/workarounds/window_state_guard.h"

#include <QApplication>

namespace velmora::ui {

void installApplicationWorkarounds(QApplication& app)
{
    installApplicationInterface();
    installContextMenuInterfaces();
    installLineEditInterface();
    installOptionGroupInterfaces();
    keepFocusSelectionsFromScreenReaders(app);
    keepPopupsFromAnnouncingTheirWindow(app);
    deliverLateKeysWhereTheyWerePressed(app);
}

void installWindowWorkarounds(QWidget& window)
{
    announceChangedDescriptionOnReturn(window);
    refuseMaximisedAndFullScreen(window);
}

} // namespace velmora::ui
