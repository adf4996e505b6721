#include "item_draw.h"

#include <algorithm>

namespace velmora {
namespace {

// Enough redraws that a sound generator never runs out (the chance is below 0.9^1000);
// a broken one still cannot hang the window.
constexpr int kMaxRedraws = 1000;

bool isFirstPoleSlot(int slot)
{
    return slot % 2 == 1;
}

std::int32_t lowestNumberOfHalf(int slot)
{
    return isFirstPoleSlot(slot) ? 1 : 11;
}

std::int32_t drawForSlot(int slot, UniformRandom& random)
{
    double x = random.next();
    if (!(x >= 0.0 && x < 1.0)) // also catches NaN
        x = 0.0;
    const auto offset = std::clamp(static_cast<std::int32_t>(x * 10.0), 0, 9);
    return offset + lowestNumberOfHalf(slot);
}

std::int32_t lowestUnusedOfHalf(const AList& list, int slot)
{
    const std::int32_t low = lowestNumberOfHalf(slot);
    for (std::int32_t n = low; n < low + 10; ++n) {
        if (!InList(list, n))
            return n;
    }
    return low; // unreachable: a half has ten numbers and at most five are placed
}

// A number of the slot's half that the list does not hold yet.
std::int32_t drawNewNumber(const AList& list, int slot, UniformRandom& random)
{
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const std::int32_t candidate = drawForSlot(slot, random);
        if (!InList(list, candidate))
            return candidate;
    }
    return lowestUnusedOfHalf(list, slot);
}

} // namespace

void MkRndList(AList& list, UniformRandom& random, std::uint32_t seed)
{
    for (ListType& slot : list) {
        slot.Open1 = true;
        slot.Idx = 0;
    }
    random.reseed(seed);
    for (int i = 1; i <= kDrawnSlots; ++i) {
        const std::int32_t number = drawNewNumber(list, i, random);
        ListType& target = list[FindOpen(list, number)];
        target.Open1 = false;
        target.Idx = number;
    }
}

void MkRndList(AList& list)
{
    StandardUniformRandom random;
    MkRndList(list, random, millisecondTicks());
}

bool InList(AList list, std::int32_t descriptorNumber)
{
    return std::any_of(list.begin(), list.end(),
                       [descriptorNumber](const ListType& slot) { return slot.Idx == descriptorNumber; });
}

std::int32_t FindOpen(const AList& list, [[maybe_unused]] std::int32_t descriptorNumber)
{
    for (int i = 1; i <= kDrawnSlots; ++i) {
        if (list[i].Open1)
            return i;
    }
    return kListSlots;
}

} // namespace velmora
