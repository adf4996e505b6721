#pragma once

#include "core/answer_record.h"
#include "ui/kinds/window_kinds.h"

class QWidget;

namespace velmora::ui {

// Opens a new window of this kind through the program's own openers, shown; every kind
// but the start window frees itself when closed. The tests, the storm and the
// benchmarks open the program's windows through here, and through nothing else.
QWidget* openWindowOf(const RegisteredKind& kind, AInt& P2);

// Opens the start window as the program does at start-up: shown, and not freed when it
// closes, since closing it ends the run and the program frees the windows left once its
// event loop has ended (deleteRemainingWindows, as the GUI tests' TearDown does).
QWidget* openStartWindow(AInt& P2);

} // namespace velmora::ui
