#pragma once

#include "window_kinds.h"

#include <QString>

namespace velmora::ui::gui_test {

using test_support::everyWindowKind;
using test_support::WindowKind;

// What Enter on the button that has the focus does in a window.
enum class EnterEffect {
    OpensWindow,              // opens a window of class `opens`
    StoresFirstPoleAndCloses, // a step with no tick: pole 0 for its dichotomy, window closed
    Closes,
    EndsProgram,
};

// The push button a keyboard user presses first in a window of some kind, and what it does.
struct FirstButton {
    const char* button; // the first push button in tab order
    int tabsToButton;   // Tab presses from the opening focus to that button
    EnterEffect effect;
    QString opens; // for OpensWindow: the class of the window it opens, as the oracle names it
};

FirstButton firstButtonOf(const WindowKind& kind);

} // namespace velmora::ui::gui_test
