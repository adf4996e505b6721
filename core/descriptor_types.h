#pragma once

#include "one_based_array.h"

#include <cstdint>
#include <string_view>

namespace velmora {

inline constexpr int kDescriptorsPerBank = 20;

// Twenty descriptor texts of one dichotomy, indexed 1..20 by descriptor number.
using aStr = OneBasedArray<std::string_view, kDescriptorsPerBank>;

// The pole of each descriptor number, indexed 1..20.
using AInt2 = OneBasedArray<std::int32_t, kDescriptorsPerBank>;

// Every bank lists the first pole's descriptors as 1..10 and the second pole's as 11..20.
inline constexpr AInt2 kPoleOfDescriptor{{
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
}};

} // namespace velmora
