#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"

#include <QString>

#include <ostream>
#include <vector>

class QWidget;

namespace velmora::test_support {

enum class WindowRole { Start, Main, Step, Results, Trait };

// What a window is, judged only by its class name (its object name), so that the
// storm does not take a window's own word for its language or step.
struct WindowKind {
    const char* className;
    WindowRole role;
    Language language;
    int step; // 1..4 for step windows, 0 for the others
};

// Test output names a kind by its class.
inline void PrintTo(const WindowKind& kind, std::ostream* out)
{
    *out << kind.className;
}

// The kind of a window of the program, or nullptr for a window it does not know.
const WindowKind* windowKindOf(const QString& objectName);

// Every kind of window in one role, English first.
std::vector<WindowKind> windowKindsIn(WindowRole role);

// Opens a new window of this kind through the program's own openers.
QWidget* openWindowOf(const WindowKind& kind, AInt& P2);

} // namespace velmora::test_support
