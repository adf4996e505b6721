#pragma once

#include "one_based_array.h"
#include "uniform_random.h"

#include <cstdint>

namespace velmora {

// One slot of an item list.
struct ListType {
    std::int32_t Idx = 0; // descriptor number shown in this slot, 0 while empty
    std::int32_t P1 = 0;  // unused; kept so the record keeps its documented shape
    bool Open1 = false;   // still to be filled during a draw
};

inline constexpr int kListSlots = 10;
inline constexpr int kDrawnSlots = 9;

// Slots 1..9 hold the drawn descriptors in row order; slot 10 stays open and empty.
using AList = OneBasedArray<ListType, kListSlots>;

// Refills the list with nine different descriptor numbers: odd slots from 1..10
// (first pole), even slots from 11..20 (second pole). The generator is reseeded first.
void MkRndList(AList& list, UniformRandom& random, std::uint32_t seed);

// The same with the program's generator, seeded from the millisecond tick count.
void MkRndList(AList& list);

// Whether one of slots 1..10 holds the descriptor number.
bool InList(AList list, std::int32_t descriptorNumber);

// The first open slot among 1..9, or 10 when none is open. The descriptor number
// does not take part: it names the number about to be placed.
std::int32_t FindOpen(const AList& list, std::int32_t descriptorNumber);

} // namespace velmora
