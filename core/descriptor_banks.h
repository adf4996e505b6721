#pragma once

#include "descriptor_types.h"

namespace velmora {

enum class Language { English, Spanish };

// The bank of a dichotomy (1..4) in a language; each language keeps its own numbering.
const aStr& descriptorBank(Language language, int dichotomyNumber);

// The pole table of a dichotomy (1..4) in a language.
const AInt2& poleTable(Language language, int dichotomyNumber);

} // namespace velmora
