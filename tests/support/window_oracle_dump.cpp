// Prints the window oracle for the scripts that drive the real program from outside
// (tools/test-windows.sh, tools/windows-screenshots.sh), so that they spell no caption
// or position of their own. One fact a line, fields separated by tabs:
//   KIND  caption  TEXT
//   KIND  frame    X  Y  WIDTH  HEIGHT     the designed position and the client size
//   KIND  box      CONTROL  X  Y  WIDTH  HEIGHT   a control's place in its parent
#include "window_oracle.h"

#include <iostream>

namespace {

using velmora::test_support::ExpectedBox;
using velmora::test_support::WindowKind;

void printKind(const WindowKind& kind)
{
    const char* name = kind.className;
    std::cout << name << "\tcaption\t" << velmora::test_support::expectedCaption(kind) << '\n';
    std::cout << name << "\tframe\t" << kind.designedPosition.x() << '\t' << kind.designedPosition.y() << '\t'
              << kind.clientSize.width() << '\t' << kind.clientSize.height() << '\n';
    for (const ExpectedBox& box : velmora::test_support::expectedBoxes(kind))
        std::cout << name << "\tbox\t" << box.control << '\t' << box.box.x() << '\t' << box.box.y() << '\t'
                  << box.box.width() << '\t' << box.box.height() << '\n';
}

} // namespace

int main()
{
    for (const WindowKind& kind : velmora::test_support::everyWindowKind())
        printKind(kind);
    return std::cout.good() ? 0 : 1;
}
