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

// Opens a new window of this kind through the program's own openers.
QWidget* openWindowOf(const WindowKind& kind, AInt& P2);

} // namespace velmora::test_support
