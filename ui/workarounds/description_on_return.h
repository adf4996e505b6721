#pragma once

#include <QtGlobal>

class QWidget;

namespace velmora::ui {

// What a window says of itself (its accessible description) is read with it as it opens,
// and the main window's changes as the user moves on: its guidance follows each step. Orca 48
// (Debian 13) clears its idea of the focus when a window of the program is deactivated, and
// presents the next window activated with nothing before it to compare: it says the window's
// name and role and drops its description (scripts/default.py, locus_of_focus_changed: no old
// focus, so the window is its own prior object; speech_generator.py,
// _generate_accessible_description: nothing for the prior object). Closing a step window
// deactivates it before the main window is active again, so the new guidance was never heard.
// A window whose description, as it becomes active again, differs from what it said when last
// heard therefore announces the new description, once. Only where Qt can announce (6.8 and
// later) and on the desktops where the behaviour was seen, through AT-SPI: Orca 43 (Debian 12,
// Qt 6.4) reads the description on its own, and on Windows nothing shows what Narrator says
// of a returning window, so an announcement might only say it twice. Can go when Orca keeps a
// returning window's description.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
#define VELMORA_ANNOUNCES_CHANGED_DESCRIPTION 1
#endif

void announceChangedDescriptionOnReturn(QWidget& window);

} // namespace velmora::ui
