#include "core/banks_english.h"
#include "core/banks_spanish.h"
#include "core/descriptor_banks.h"
#include "golden_descriptors.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace velmora {
namespace {

using test_support::GoldenDescriptor;
using test_support::goldenDescriptors;

std::string describe(const GoldenDescriptor& descriptor)
{
    return std::string(descriptor.language == Language::Spanish ? "Spanish" : "English") + "_dichotomy" +
           std::to_string(descriptor.dichotomyNumber) + "_no" + std::to_string(descriptor.number);
}

class DescriptorBank : public ::testing::TestWithParam<GoldenDescriptor> {};

TEST_P(DescriptorBank, HoldsTheTextCharacterForCharacterWithItsPole)
{
    const GoldenDescriptor& expected = GetParam();
    EXPECT_EQ(descriptorBank(expected.language, expected.dichotomyNumber)[expected.number], expected.text);
    EXPECT_EQ(poleTable(expected.language, expected.dichotomyNumber)[expected.number], expected.pole);
}

INSTANTIATE_TEST_SUITE_P(EveryDescriptor, DescriptorBank, ::testing::ValuesIn(goldenDescriptors()));

TEST(DescriptorBanks, TheGoldenTableNamesEveryDescriptorOnce)
{
    std::set<std::tuple<Language, int, int>> named;
    for (const GoldenDescriptor& descriptor : goldenDescriptors())
        EXPECT_TRUE(named.emplace(descriptor.language, descriptor.dichotomyNumber, descriptor.number).second)
            << describe(descriptor) << " twice";
    EXPECT_EQ(named.size(), 2u * 4u * kDescriptorsPerBank);
}

TEST(DescriptorBanks, LookupByNumberFindsTheNamedBank)
{
    EXPECT_EQ(&descriptorBank(Language::English, 1), &Unit8::EorI);
    EXPECT_EQ(&descriptorBank(Language::English, 4), &Unit8::JorP);
    EXPECT_EQ(&descriptorBank(Language::Spanish, 2), &unit8esp::SorN);
    EXPECT_EQ(&descriptorBank(Language::Spanish, 3), &unit8esp::TorF);
    EXPECT_EQ(&poleTable(Language::English, 3), &Unit8::TorF2);
    EXPECT_EQ(&poleTable(Language::Spanish, 4), &unit8esp::JorP2);
}

} // namespace
} // namespace velmora
