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
    std::string tickedRows; // rows a, c, e, g, i show first-pole descriptors, b, d, f, h second-pole ones
    std::int32_t expectedPole;
};

void PrintTo(const ScoringCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.tickedRows << ")";
}

class StepScoringCase : public ::testing::TestWithParam<ScoringCase> {};

TEST_P(StepScoringCase, CountsTheFirstFiveTickedRowsByPole)
{
    EXPECT_EQ(scoreTicks(ticksFrom(GetParam().tickedRows), alternatingList(), kPoleOfDescriptor),
              GetParam().expectedPole);
}

INSTANTIATE_TEST_SUITE_P(TickPatterns, StepScoringCase,
                         ::testing::Values(ScoringCase{"three second-pole against two first-pole", "abdfg", 1},
                                           ScoringCase{"three first-pole against two second-pole", "abcde", 0},
                                           ScoringCase{"two against two is a tie", "abcd", 0},
                                           ScoringCase{"no tick", "", 0}, ScoringCase{"one second-pole tick", "h", 1},
                                           ScoringCase{"every second-pole row", "bdfh", 1},
                                           ScoringCase{"the fifth tick breaks a two-two tie", "abcdf", 1},
                                           ScoringCase{"a sixth tick would tie three-three", "abcdfg", 1},
                                           ScoringCase{"a sixth and seventh would turn the majority", "acebdfh", 0}));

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
