#pragma once

#include "core/descriptor_banks.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test_support {

// One descriptor as the questionnaire's tables give it, read from descriptors.tsv
// and never from the program's banks, so a changed or misplaced text shows.
struct GoldenDescriptor {
    Language language;
    int dichotomyNumber;
    int number;
    std::int32_t pole;
    std::string text;
};

// As test output names it: language, dichotomy, number and text.
void PrintTo(const GoldenDescriptor& descriptor, std::ostream* out);

// All 160: both languages, four dichotomies, twenty descriptors each.
const std::vector<GoldenDescriptor>& goldenDescriptors();

// The descriptor of a dichotomy in a language with exactly this text, or nullptr.
const GoldenDescriptor* goldenDescriptorOf(Language language, int dichotomyNumber, std::string_view text);

} // namespace velmora::test_support
