#pragma once

#include "core/descriptor_banks.h"

#include <array>

namespace velmora::test_support {

// What a screen reader is told about a window: its name is its caption, which begins with
// these words (a version and the maker's notice may follow), and its description.
struct ExpectedWindowSpeech {
    const char* captionBegins;
    const char* captionHolds;  // further words the caption carries, or nullptr
    const char* description;   // "" for none
};

// By window class (object name); nullptr for a class it does not know.
const ExpectedWindowSpeech* expectedWindowSpeech(const char* className);

// A main window's guidance after its "Step 1" button, which becomes its new description.
const char* expectedGuidanceAfterStep1Button(Language language);

// A trait group's caption and what it chooses between, groups 1..4 at index 0..3.
struct ExpectedGroupSpeech {
    const char* caption;
    const char* description;
};
const std::array<ExpectedGroupSpeech, 4>& expectedGroupSpeech(Language language);

} // namespace velmora::test_support
