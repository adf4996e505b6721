#pragma once

#include "core/answer_record.h"
#include "window_registry.h"

#include <string>
#include <vector>

namespace velmora::storm {

using Violations = std::vector<std::string>;

// Every answer is a pole: 0 or 1.
void checkAnswersArePoles(const AInt& P2, Violations& violations);

// The record holds what the action's submits and processes picked, and nothing else changed.
void checkAnswersMatch(const AInt& actual, const AInt& expected, Violations& violations);

// A results window shows "Memo1" and then the report of the record as it was when it opened.
void checkReportShown(const TrackedWindow& results, Violations& violations);

// A step window shows nine descriptors of its own bank.
void checkDescriptorsShown(const TrackedWindow& step, Violations& violations);

// Once deferred deletions have run, a window that is no longer shown must be gone.
// The start window is the exception: it is never closed.
void checkHiddenWindowsFreed(const WindowRegistry& registry, Violations& violations);

} // namespace velmora::storm
