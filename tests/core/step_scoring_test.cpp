#include "core/descriptor_banks.h"
#include "core/step_scoring.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// A list as a sound draw leaves it: first-pole numbers in odd rows, second-pole in even.
AList alternatingList()
{
    AList list{};
    const std::int32_t numbers[] = {3, 14, 7, 11, 1, 20, 9, 16, 5};
    for (int i = 1; i <= kDrawnSlots; ++i)
        list[i].Idx = numbers[i - 1];
    list[10].Open1 = true;
    return list;
}

TickStates ticksFrom(const std::string& rows) // e.g. "ab..e": a letter ticks that row
{
    TickStates ticks{};
    for (char row : rows) {
        if (row >= 'a' && row <= 'i')
            ticks[row - 'a' + 1] = true;
    }
    return ticks;
}

struct ScoringCase {
    const char* name;
    std::string tickedRows;
    std::int32_t expectedPole;
};

const ScoringCase kCases[] = {
    {"three second-pole against two first-pole", "abdfg", 1},
    {"three first-pole against two second-pole", "abcde", 0},
    {"two against two is a tie", "abcd", 0},
    {"no tick", "", 0},
    {"one second-pole tick", "h", 1},
    {"seven ticks: the sixth and seventh are ignored", "acebdfh", 0},
    {"every second-pole row", "bdfh", 1},
};

TEST(StepScoring, CountsTheFirstFiveTicksByPole)
{
    const AList list = alternatingList();
    for (const ScoringCase& c : kCases)
        EXPECT_EQ(scoreTicks(ticksFrom(c.tickedRows), list, kPoleOfDescriptor), c.expectedPole) << c.name;
}

TEST(StepScoring, CountsARowByTheNumberItHoldsNotByItsPosition)
{
    AList list = alternatingList();
    // Rows b, d and f hold first-pole numbers here, so ticking them chooses pole 0.
    list[2].Idx = 2;
    list[4].Idx = 4;
    list[6].Idx = 6;
    EXPECT_EQ(scoreTicks(ticksFrom("bdfh"), list, kPoleOfDescriptor), 0);
    list[2].Idx = 12;
    list[4].Idx = 13;
    EXPECT_EQ(scoreTicks(ticksFrom("bdfh"), list, kPoleOfDescriptor), 1);
}

TEST(StepScoring, StoresIntoItsOwnDichotomyAndLeavesTheOthers)
{
    const AList list = alternatingList();
    for (int d = 1; d <= dichotomy::count; ++d) {
        AInt P2{{0, 1, 0, 1}};
        AInt expected = P2;
        expected[d] = 1;
        ScoreStep(ticksFrom("bdf"), list, poleTable(Language::Spanish, d), d, P2);
        EXPECT_EQ(P2, expected) << "dichotomy " << d;

        expected[d] = 0;
        ScoreStep(ticksFrom(""), list, poleTable(Language::English, d), d, P2);
        EXPECT_EQ(P2, expected) << "a later submit replaces dichotomy " << d;
    }
}

} // namespace
} // namespace velmora
