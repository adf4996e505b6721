#pragma once

class QWidget;

namespace velmora::ui {

// What a window says of itself (its accessible description) is read with it as it opens,
// and the main window's changes while another window is in front: its guidance moves on
// with each step. Orca 48 (Debian 13) clears its idea of the focus when a window of the
// program is deactivated, and presents the next window activated with nothing before it
// to compare: it says the window's name and role and drops its description
// (scripts/default.py, locus_of_focus_changed: no old focus, so the window is its own
// prior object; speech_generator.py, _generate_accessible_description: nothing for the
// prior object). Closing a step window deactivates it before the main window is active
// again, so the guidance that had changed meanwhile was never heard. A window whose
// description changed since it was last active therefore announces the new description,
// once, as it becomes active again, where Qt can announce (6.8 and later: Debian 13, and
// the Windows build for Narrator). Orca 43 (Debian 12, Qt 6.4) reads the description on
// its own, as before. Can go when Orca keeps a returning window's description.
void announceChangedDescriptionOnReturn(QWidget& window);

} // namespace velmora::ui
