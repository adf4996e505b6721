#pragma once

#include "core/descriptor_banks.h"

#include <QString>

namespace velmora::storm {

enum class WindowRole { Start, Main, Step, Results, Trait };

// What a window is, judged only by its class name (its object name), so that the
// storm does not take a window's own word for its language or step.
struct WindowKind {
    const char* className;
    WindowRole role;
    Language language;
    int step; // 1..4 for step windows, 0 for the others
};

// The kind of a window of the program, or nullptr for a window it does not know.
const WindowKind* windowKindOf(const QString& objectName);

} // namespace velmora::storm
