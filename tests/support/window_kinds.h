#pragma once

#include "core/answer_record.h"
#include "ui/kinds/window_kind_openers.h"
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

// Opens a new window of this kind as the program's list of kinds opens it
// (ui/kinds/window_kind_openers.h); the start window as openStartWindow opens it.
QWidget* openWindowOf(const WindowKind& kind, AInt& P2);

using ui::openStartWindow;

} // namespace velmora::test_support
