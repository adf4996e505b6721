#include "core/item_draw.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace velmora {
namespace {

// Plays back fixed values; the last one repeats once the script runs out.
class ScriptedRandom final : public UniformRandom {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    void reseed(std::uint32_t seed) override
    {
        seeds.push_back(seed);
        position_ = 0;
    }
    double next() override
    {
        ++calls;
        const double value = values_[std::min(position_, values_.size() - 1)];
        ++position_;
        return value;
    }
    std::vector<std::uint32_t> seeds;
    int calls = 0;

private:
    std::vector<double> values_;
    std::size_t position_ = 0;
};

std::vector<std::int32_t> drawnNumbers(const AList& list)
{
    std::vector<std::int32_t> numbers;
    for (int i = 1; i <= kDrawnSlots; ++i)
        numbers.push_back(list[i].Idx);
    return numbers;
}

// Five different first-pole numbers in odd slots, four different second-pole numbers
// in even slots, every drawn slot closed, slot 10 open and empty.
void expectSoundDraw(const AList& list)
{
    std::set<std::int32_t> seen;
    for (int i = 1; i <= kDrawnSlots; ++i) {
        const std::int32_t n = list[i].Idx;
        if (i % 2 == 1) {
            EXPECT_TRUE(n >= 1 && n <= 10) << "slot " << i << " holds " << n;
        } else {
            EXPECT_TRUE(n >= 11 && n <= 20) << "slot " << i << " holds " << n;
        }
        EXPECT_FALSE(list[i].Open1) << "slot " << i;
        EXPECT_TRUE(seen.insert(n).second) << "descriptor " << n << " drawn twice";
    }
    EXPECT_TRUE(list[10].Open1);
    EXPECT_EQ(list[10].Idx, 0);
}

TEST(ItemDraw, EveryDrawHoldsNineDifferentNumbersOfTheRightPoles)
{
    StandardUniformRandom random;
    AList list{};
    for (std::uint32_t seed = 0; seed < 20000; ++seed) {
        MkRndList(list, random, seed);
        expectSoundDraw(list);
        if (HasFailure())
            FAIL() << "seed " << seed;
    }
}

TEST(ItemDraw, TheSameSeedGivesTheSameDraw)
{
    StandardUniformRandom random;
    AList first{};
    AList again{};
    MkRndList(first, random, 4242);
    MkRndList(again, random, 4242);
    EXPECT_EQ(drawnNumbers(first), drawnNumbers(again));
}

TEST(ItemDraw, ReseedsWithTheGivenSeedOnEveryDraw)
{
    ScriptedRandom random({0.0, 0.0, 0.1, 0.1, 0.2, 0.2, 0.3, 0.3, 0.4});
    AList list{};
    MkRndList(list, random, 7);
    MkRndList(list, random, 7);
    EXPECT_EQ(random.seeds, (std::vector<std::uint32_t>{7, 7}));
    EXPECT_EQ(drawnNumbers(list), (std::vector<std::int32_t>{1, 11, 2, 12, 3, 13, 4, 14, 5}));
}

TEST(ItemDraw, ARepeatedNumberIsDrawnAgainFromTheSameHalf)
{
    // Slot 3 first repeats 1 (0.05) and 1 again (0.0), then gets 10 (0.95);
    // slot 4 repeats 11 (0.01) before getting 20 (0.99).
    ScriptedRandom random({0.0, 0.0, 0.05, 0.0, 0.95, 0.01, 0.99, 0.5, 0.6, 0.7, 0.8});
    AList list{};
    MkRndList(list, random, 1);
    EXPECT_EQ(drawnNumbers(list), (std::vector<std::int32_t>{1, 11, 10, 20, 6, 17, 8, 19, 9}));
    expectSoundDraw(list);
}

TEST(ItemDraw, AStuckGeneratorStillGivesASoundDraw)
{
    ScriptedRandom random({0.3});
    AList list{};
    MkRndList(list, random, 1);
    expectSoundDraw(list);
    EXPECT_EQ(drawnNumbers(list), (std::vector<std::int32_t>{4, 14, 1, 11, 2, 12, 3, 13, 5}));
}

TEST(ItemDraw, ValuesOutsideTheUnitIntervalStayInTheirHalf)
{
    ScriptedRandom random({1.0, 1.5, -0.2, 0.999999999, 0.5, 0.4, 0.6, 0.7, 0.8});
    AList list{};
    MkRndList(list, random, 1);
    expectSoundDraw(list);
}

TEST(ItemDraw, ARedrawRefillsTheWholeList)
{
    AList list{};
    for (ListType& slot : list) {
        slot.Idx = 99;
        slot.Open1 = false;
    }
    StandardUniformRandom random;
    MkRndList(list, random, 3);
    expectSoundDraw(list);
}

TEST(ItemDraw, InListLooksAtEverySlot)
{
    AList list{};
    list[1].Idx = 4;
    list[9].Idx = 17;
    EXPECT_TRUE(InList(list, 4));
    EXPECT_TRUE(InList(list, 17));
    EXPECT_FALSE(InList(list, 5));
}

TEST(ItemDraw, FindOpenNamesTheFirstOpenSlotOrTen)
{
    AList list{};
    EXPECT_EQ(FindOpen(list, 3), 10);
    list[4].Open1 = true;
    list[7].Open1 = true;
    EXPECT_EQ(FindOpen(list, 3), 4);
    EXPECT_EQ(FindOpen(list, 18), 4);
    list[10].Open1 = true;
    list[4].Open1 = false;
    list[7].Open1 = false;
    EXPECT_EQ(FindOpen(list, 3), 10);
}

} // namespace
} // namespace velmora
