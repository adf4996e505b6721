#pragma once

// What the tests of the windows under weston (with-weston.sh) share: waiting for the
// compositor, and what a window fixed at its designed size looks like from Qt's side.

#include "expected_answers.h"
#include "gui_test_support.h"

#include <QSize>
#include <QWidget>

#include <string>

namespace velmora::ui::gui_test {

// A test of the windows on Wayland: a run that fell back to another platform would test
// nothing here.
class WaylandTest : public GuiTest {
protected:
    void SetUp() override;
};

// Waits until the compositor has shown the window and given it the keyboard, as a user's
// first look at it.
void waitUntilShown(QWidget* window);

// Lets the compositor answer what was asked or decided (its configure events arrive, are
// applied and acknowledged) and has the window draw and commit a frame on top, as any
// click would: a commit that contradicts an acknowledged state is where the compositor
// ends the connection.
void letTheCompositorAnswer(QWidget* window);

// Whether the window has come back to the normal state at its designed size, within a
// few seconds: a window left maximised or full screen fails here.
bool settlesBackAt(QWidget* window, QSize designedSize);

// A size as the failure messages print it: 713x332.
std::string shown(QSize size);

// The window stands at its designed size and is fixed there, as it opened: neither the
// user nor the compositor may resize it.
void expectFixedAt(QWidget* window, QSize designedSize);

// Step 2 opened as in a run: the record holds the poles chosen so far (`before`), the
// start window is shown behind, and the step window is opened over it, not yet waited for.
struct OpenedStep {
    test_support::WindowKind kind;
    AInt before;
    QWidget* window;
};
OpenedStep openStepTwoOverTheStartWindow(AInt& P2);

// A step window answered by hand: five rows ticked with the mouse and a few letters typed
// at the end of its first field, and what it showed as it opened.
struct StepAnswers {
    test_support::ShownTexts shownTexts;
    QString fieldText;
};
StepAnswers answerByHand(QWidget* step);

// The step window still shows the answers given, and its Submit records their pole in
// the record, which was `before` until then.
void expectAnswersKept(QWidget* step, const StepAnswers& given, const test_support::WindowKind& kind, const AInt& P2,
                       const AInt& before);

} // namespace velmora::ui::gui_test
