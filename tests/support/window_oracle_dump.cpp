// Prints the record of the design for the scripts that drive the real program from outside
// (the Windows ones through tools/window-oracle.sh, and tools/check-screen-reader.sh), so
// that they spell no caption, text or position of their own. One fact a line, its key, a
// tab, then its value or its numbers separated by tabs; a window's role comes first:
//   CLASS.role                          start, main, step, results or trait: which window
//                                       the class is, so that a script need not spell it
//   CLASS.step                          a step window's step, 1 to 4
//   CLASS.caption                       the window's title
//   CLASS.frame            X Y W H       its designed position and client size
//   CLASS.language                      the language its texts are handed over in
//   CLASS.description                   what the window says it is for as it opens
//   CLASS.CONTROL.box      X Y W H       a control's place in its parent
//   CLASS.CONTROL.text                  what a control shows
//   CLASS.CONTROL.name / .description   what a screen reader is told of a control
//   CLASS.MENU.keys                     the keys that open a menu of the bar ("Alt+C")
// The results window's description is given for answers all at their first pole, as a run
// that has ticked nothing has them.
#include "expected_report.h"
#include "window_oracle.h"

#include <QRect>

#include <iostream>
#include <string>

namespace {

using namespace velmora::test_support;

void print(const WindowKind& kind, const std::string& key, const std::string& text)
{
    if (!text.empty())
        std::cout << kind.className << '.' << key << '\t' << text << '\n';
}

std::string numbers(const QRect& box)
{
    return std::to_string(box.x()) + '\t' + std::to_string(box.y()) + '\t' + std::to_string(box.width()) + '\t'
           + std::to_string(box.height());
}

void printWindow(const WindowKind& kind)
{
    print(kind, "role", velmora::ui::roleName(kind.role));
    if (kind.role == WindowRole::Step)
        print(kind, "step", std::to_string(kind.step));
    print(kind, "caption", expectedCaption(kind));
    print(kind, "frame", numbers(QRect(kind.designedPosition, kind.clientSize)));
    print(kind, "language", expectedLanguageTag(kind));
    for (const ExpectedBox& box : expectedBoxes(kind))
        print(kind, box.control + ".box", numbers(box.box));
    for (const ExpectedText& expected : expectedTexts(kind))
        print(kind, expected.control + ".text", expected.text);
    for (const ExpectedSpeech& expected : expectedSpeech(kind)) {
        const std::string prefix = expected.control.empty() ? "" : expected.control + ".";
        print(kind, prefix + "name", expected.name);
        print(kind, prefix + "description", expected.description);
    }
    for (const ExpectedMenuKey& menu : expectedMenuKeys(kind))
        print(kind, menu.menu + ".keys", menu.keys);
    if (kind.role == WindowRole::Results)
        print(kind, "description", expectedResultsPurpose(velmora::AInt{}).toStdString());
}

} // namespace

int main()
{
    for (const WindowKind& kind : everyWindowKind())
        printWindow(kind);
    return std::cout.good() ? 0 : 1;
}
