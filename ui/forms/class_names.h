#pragma once

#include "core/descriptor_banks.h"

#include <array>

namespace velmora::ui {

// The names the windows are known by, set as each window's objectName so the tests,
// the storm and accessibility tools find them. The one place they are spelt.
struct ClassName {
    const char* english;
    const char* spanish;

    constexpr const char* in(Language language) const { return language == Language::Spanish ? spanish : english; }
};

inline constexpr ClassName kStartWindowClass{"TForm2", "TForm2"};
inline constexpr ClassName kMainWindowClass{"TForm1", "TForm1Esp"};
inline constexpr std::array<ClassName, 4> kStepWindowClasses{{
    {"TForm3", "TForm3esp"},
    {"TForm4", "TForm4esp"},
    {"TForm5", "TForm5esp"},
    {"TForm6", "TForm6esp"},
}};
inline constexpr ClassName kResultsWindowClass{"TForm7", "TForm7"};
inline constexpr ClassName kTraitWindowClass{"TForm9", "TForm9Esp"};

} // namespace velmora::ui
