#pragma once

#include <QString>

namespace velmora::ui {

// Whether an installed font has exactly this family name: no alias, no substitute.
// Asked before the first window is drawn, so it must not set up more of the font
// system than drawing that window will need anyway.
bool systemHasFontFamily(const QString& family);

} // namespace velmora::ui
