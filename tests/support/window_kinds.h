#pragma once

#include "core/answer_record.h"
#include "window_oracle.h"

#include <QString>

#include <vector>

class QWidget;

namespace velmora::test_support {

// The kind of a window of the program, judged only by its class name (its object name),
// so that the storm does not take a window's own word for its language or step; nullptr
// for a window the program does not have.
const WindowKind* windowKindOf(const QString& objectName);

// Every kind of window in one role, English first.
std::vector<WindowKind> windowKindsIn(WindowRole role);

// Opens a new window of this kind through the program's own openers; the start window
// as openStartWindow opens it.
QWidget* openWindowOf(const WindowKind& kind, AInt& P2);

// Opens the start window as the program does at start-up: shown, and not freed when it
// closes, since closing it ends the run and the program frees the windows left once its
// event loop has ended (deleteRemainingWindows, as GuiTest's TearDown does).
QWidget* openStartWindow(AInt& P2);

} // namespace velmora::test_support
