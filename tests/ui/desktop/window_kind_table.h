#pragma once

#include "core/answer_record.h"
#include "window_kinds.h"

#include <QPoint>
#include <QSize>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class QWidget;

namespace velmora::ui::testing {

// What Enter on the button that has the focus does in a window.
enum class EnterEffect {
    OpensWindow,         // opens a window of class `opens`
    StoresFirstPoleAndCloses, // a step with no tick: pole 0 for its dichotomy, window closed
    Closes,
    EndsProgram,
};

// Every window class of the program, as designed: its screen position, client size and
// the push button a keyboard user presses first.
struct WindowKind {
    const char* className;
    QPoint designedPosition;
    QSize clientSize;
    const char* button;   // the first push button in tab order
    int tabsToButton;     // Tab presses from the opening focus to that button
    EnterEffect effect;
    const char* opens;    // for OpensWindow

    // Role, language and step of this class, as the shared test table knows them.
    const test_support::WindowKind& programKind() const;
    QWidget* open(AInt& P2) const { return test_support::openWindowOf(programKind(), P2); }
};

const std::vector<WindowKind>& everyWindowKind();

// Failure messages and test names: the window class.
void PrintTo(const WindowKind& kind, std::ostream* out);
std::string kindName(const ::testing::TestParamInfo<WindowKind>& info);

} // namespace velmora::ui::testing
