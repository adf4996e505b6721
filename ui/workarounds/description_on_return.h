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
// Orca 48 says a window's caption, "frame" and description in one utterance (Orca 43 in two);
// a returning window keeps its description only when its activation reaches Orca before the
// closed window's deactivation ("Window deactivated"). Two more windows are said without it:
// - The first window Orca meets after it starts, with no focus before it either: its
//   caption, "frame" and the focused button ("Start In English button."). It is left so:
//   the start window says its choice by its two buttons, and wherever the screen reader had
//   some focus before, an announcement there would be heard twice.
// - Often, a window Alt+F4 goes back to, said by its name alone: Orca handles the F4 after
//   the closed window is gone, takes the window under it for the active one then
//   (input_event_manager.py, process_keyboard_event, "Updating window and active window"),
//   and skips its activation as "for active window". The announcement answers it; where
//   Orca's order of handling keeps the description after all, the new guidance is heard
//   twice, which is better than not at all.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
#define VELMORA_ANNOUNCES_CHANGED_DESCRIPTION 1
#endif

void announceChangedDescriptionOnReturn(QWidget& window);

} // namespace velmora::ui
