#pragma once
// One element as one line: what a screen reader is told about it.
#include "element.h"

#include <string>

namespace uia {

// Control type and name, then each further property the element has a value for, e.g.
//   CheckBox "a" id="CheckBox1" toggle=off focusable
// A property the client could not read shows its failure: toggle=E_NOTIMPL.
std::string describe(const Element& element);

bool hasKeyboardFocus(const Element& element);

} // namespace uia
