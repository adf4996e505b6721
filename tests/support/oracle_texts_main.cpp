// Prints the windows' designed texts, one a line as KEY<TAB>TEXT, for scripts that check
// what the program says (tools/check-screen-reader.sh), so that they spell no text again:
//   CLASS.caption                    the window's title
//   CLASS.description                what the window says it is for as it opens
//   CLASS.language                   the language its texts are handed over in
//   CLASS.CONTROL.text               what a control shows
//   CLASS.CONTROL.name / .description what a screen reader is told of a control
// The results window's description is given for answers all at their first pole, as a run
// that has ticked nothing has them.
#include "expected_report.h"
#include "window_oracle.h"

#include <iostream>

namespace {

using namespace velmora::test_support;

void print(const WindowKind& kind, const std::string& key, const std::string& text)
{
    if (!text.empty())
        std::cout << kind.className << '.' << key << '\t' << text << '\n';
}

void printWindow(const WindowKind& kind)
{
    print(kind, "caption", expectedCaption(kind));
    print(kind, "language", expectedLanguageTag(kind));
    for (const ExpectedText& expected : expectedTexts(kind))
        print(kind, expected.control + ".text", expected.text);
    for (const ExpectedSpeech& expected : expectedSpeech(kind)) {
        const std::string prefix = expected.control.empty() ? "" : expected.control + ".";
        print(kind, prefix + "name", expected.name);
        print(kind, prefix + "description", expected.description);
    }
    if (kind.role == WindowRole::Results)
        print(kind, "description", expectedResultsPurpose(velmora::AInt{}).toStdString());
}

} // namespace

int main()
{
    for (const WindowKind& kind : everyWindowKind())
        printWindow(kind);
    return 0;
}
