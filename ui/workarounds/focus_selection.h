#pragma once

class QAccessibleEvent;
class QEvent;
class QObject;
class QApplication;

namespace velmora::ui {

// Tab into a single-line field selects its text, and leaving it unselects it again, as on
// Windows and GNOME; a sighted user sees both. To a screen reader they are no news: it
// presents the newly focused field with its text and selection, and a separate selection
// event had Orca say the field twice ("Interaction / selected" before "Descriptor a text.
// Interaction selected.") and "Text unselected." on every way out. So the selection changes
// a field makes while the focus enters or leaves it are kept from assistive technology;
// every other selection change (Shift+arrows, Ctrl+A, a click) reaches it as before. The
// update handler that holds them back is installed only while a field handles a focus
// change, over whichever one was there, and hands every other event on to that one.
void keepFocusSelectionsFromScreenReaders(QApplication& app);

// Whether the event is passed on to assistive technology: neither such a selection change
// nor a window's activation that popup_focus.h holds back.
bool reachesAssistiveTechnology(const QAccessibleEvent& event);

// Delivers an event to its receiver with the program's update handler installed over the
// one there meanwhile, so that what the delivery raises reaches screen readers only as
// reachesAssistiveTechnology says.
void deliverHoldingBack(QObject& receiver, QEvent* event);

} // namespace velmora::ui
