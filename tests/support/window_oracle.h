#pragma once

// What every window of the program is designed to show: captions, control texts,
// positions, sizes, tab order and opening focus, for both languages.
//
// This is the one deliberate second copy of those facts. The program keeps them in its
// forms (ui/forms/*.ui) and translations; this file restates them from the
// questionnaire's design tables, by hand and never from the program's own files, so
// that a caption, a position or a Spanish text changed in the program makes a test
// fail. Every test, the storm and the benchmarks read them from here, and the scripts
// that drive the real program from outside read them as window_oracle_dump prints
// them; nothing else under tests/, bench/ or tools/ may spell them again.

#include "core/descriptor_banks.h"
#include "ui/kinds/window_kinds.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::test_support {

// The roles are the program's list (ui/kinds/window_kinds.h): which windows there are,
// not what they show.
using ui::WindowRole;

// One window class of the program, as designed: the program's kind (its role, language
// and step) with the class name, position and size the design gives it.
struct WindowKind {
    const char* className; // the window's objectName
    WindowRole role;
    Language language;
    int step;                // 1..4 for step windows, 0 for the others
    QPoint designedPosition; // top-left corner of the frame on the screen
    QSize clientSize;
};

// Test output and test names: the window class.
inline void PrintTo(const WindowKind& kind, std::ostream* out)
{
    *out << kind.className;
}

// All fourteen classes: start, main, eight steps, results, two trait selections.
const std::vector<WindowKind>& everyWindowKind();

// The class of the window with this role, language and step (1..4 for a step window,
// 0 for the others), so that a test says which window it means rather than spelling its
// class. The start and results windows have only an English class: the results window
// is the same whichever language's window opens it. Throws std::out_of_range for a
// window the program does not have.
const WindowKind& windowKind(WindowRole role, Language language, int step = 0);

// The whole window title: caption, version where the design gives one, maker's notice.
std::string expectedCaption(const WindowKind& kind);

// A control's text: a button's, label's, field's or action's text, a group's or menu's title.
struct ExpectedText {
    std::string control;
    std::string text;
};
std::vector<ExpectedText> expectedTexts(const WindowKind& kind);

// One control's designed text; empty when the design gives it none.
std::string designedText(const WindowKind& kind, const std::string& control);

// A control's place in its parent. A width or height of 0: the design leaves it open.
struct ExpectedBox {
    std::string control;
    QRect box;
};
std::vector<ExpectedBox> expectedBoxes(const WindowKind& kind);

// The window's tab order, from its first control; Tab wraps from the last to the first.
std::vector<std::string> expectedTabOrder(const WindowKind& kind);

// The control that has the keyboard focus when the window opens.
std::string expectedOpeningFocus(const WindowKind& kind);

// A main window's status line (Edit1) after one of its commands, a button or a menu item,
// in the window's language; empty for a command that leaves the line as it was.
std::string expectedStatusAfter(Language language, const std::string& command);

// Every window's base font, and the larger one of the heading label (Label1) of the
// main and step windows.
inline constexpr const char* kBaseFontFamily = "Tahoma";
inline constexpr int kBaseFontPixels = 11;
inline constexpr const char* kHeading = "Label1";
inline constexpr int kHeadingFontPixels = 16;

// What a screen reader is told of a control beyond what it shows, in the window's language:
// its accessible name and description where the design gives one. The control "" is the
// window itself, whose description says what the window is for as it opens. (The results
// window's description follows its report: expected_report.h.)
struct ExpectedSpeech {
    std::string control;
    std::string name;
    std::string description;
};
std::vector<ExpectedSpeech> expectedSpeech(const WindowKind& kind);

// What a main window says of itself: its heading, then the guidance in its status line.
std::string expectedMainWindowDescription(const WindowKind& kind, const std::string& guidance);

// The keys that open each menu of a main window's bar, in the bar's order, as screen readers
// say them ("Alt+C"), and which letter of the menu's caption is the access letter, shown
// underlined while Alt is held. None for the other windows, which have no menu bar.
struct ExpectedMenuKey {
    std::string menu;
    std::string keys;
    std::size_t letter;
};
std::vector<ExpectedMenuKey> expectedMenuKeys(const WindowKind& kind);

// The language a window's texts are handed to screen readers in (BCP 47).
std::string expectedLanguageTag(const WindowKind& kind);

// The sizes, in pixels, every window's icon comes in, each its own drawing: those a title
// bar, task bar or window switcher draws (the icon theme has 256 besides, see
// tests/packaging/CMakeLists.txt). Smallest first.
std::vector<int> expectedWindowIconSizes();

// The results window's memo: its design-time line, which the report follows.
inline constexpr const char* kMemoFirstLine = "Memo1";

// The row letters of a step window's tick boxes, rows 1 to 9.
inline constexpr std::array<const char*, 9> kRowLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i"};

// The top of a step window's row 1..9, and the heights of its boxes and fields.
int expectedRowTop(int row);
int expectedCheckBoxHeight(Language language);
int expectedTextFieldHeight(Language language);

} // namespace velmora::test_support
