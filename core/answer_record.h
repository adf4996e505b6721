#pragma once

#include "one_based_array.h"

#include <cstdint>

namespace velmora {

// The four dichotomies, always numbered in this order.
namespace dichotomy {
inline constexpr int EI = 1; // Extrovert / Introvert
inline constexpr int SN = 2; // Sensing / Intuition
inline constexpr int TF = 3; // Thinking / Feeling
inline constexpr int JP = 4; // Judging / Perceiving
inline constexpr int count = 4;
} // namespace dichotomy

// Pole 0 is the first-named pole (E, S, T, J), pole 1 the second (I, N, F, P).
namespace pole {
inline constexpr std::int32_t first = 0;
inline constexpr std::int32_t second = 1;
} // namespace pole

// One pole value per dichotomy, indexed 1..4 by dichotomy number.
using AInt = OneBasedArray<std::int32_t, dichotomy::count>;

// The answers of a run start as four zeros; a producer overwrites only what it decides.
inline void storePole(AInt& P2, int dichotomyNumber, std::int32_t poleValue)
{
    P2[dichotomyNumber] = poleValue;
}

} // namespace velmora
