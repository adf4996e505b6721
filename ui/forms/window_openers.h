#pragma once

#include "core/answer_record.h"
#include "core/descriptor_banks.h"

class QWidget;

namespace velmora::ui {

// Each opening creates a new window that frees itself when closed, and shows it.
// All windows share the one answer record of the run.
QWidget* openMainWindow(Language language, AInt& P2);
QWidget* openStepWindow(Language language, int step, AInt& P2);
QWidget* openResultsWindow(const AInt& P2);
QWidget* openTraitWindow(Language language, AInt& P2);

} // namespace velmora::ui
