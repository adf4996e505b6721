#pragma once

class QApplication;

namespace velmora::ui {

// Tab into a single-line field selects its text, and leaving it unselects it again, as on
// Windows and GNOME; a sighted user sees both. To a screen reader they are no news: it
// presents the newly focused field with its text and selection, and a separate selection
// event had Orca say the field twice ("Interaction / selected" before "Descriptor a text.
// Interaction selected.") and "Text unselected." on every way out. So the selection changes
// a field makes while the focus enters or leaves it are kept from assistive technology;
// every other selection change (Shift+arrows, Ctrl+A, a click) reaches it as before. The
// focus events themselves reach the field, and every event filter, as Qt delivers them.
void keepFocusSelectionsFromScreenReaders(QApplication& app);

} // namespace velmora::ui
