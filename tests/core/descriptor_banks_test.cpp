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
    return std::string(descriptor.language == Language::Spanish ? "Spanish" : "English") + "_dichotomy"
           + std::to_string(descriptor.dichotomyNumber) + "_no" + std::to_string(descriptor.number);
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

// The banks keep their names (EorI ... JorP2 in Unit8 and unit8esp): each named bank holds
// its own dichotomy's texts and poles, whatever the lookup by number does.
struct NamedBank {
    const char* name;
    Language language;
    int dichotomyNumber;
    const aStr& texts;
    const AInt2& poles;
};

void PrintTo(const NamedBank& bank, std::ostream* out)
{
    *out << bank.name;
}

class NamedBanks : public ::testing::TestWithParam<NamedBank> {};

TEST_P(NamedBanks, HoldTheirOwnDichotomysDescriptors)
{
    const NamedBank& bank = GetParam();
    for (const GoldenDescriptor& expected : goldenDescriptors()) {
        if (expected.language != bank.language || expected.dichotomyNumber != bank.dichotomyNumber)
            continue;
        EXPECT_EQ(bank.texts[expected.number], expected.text) << describe(expected);
        EXPECT_EQ(bank.poles[expected.number], expected.pole) << describe(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryBank, NamedBanks,
    ::testing::Values(NamedBank{"Unit8_EorI", Language::English, 1, Unit8::EorI, Unit8::EorI2},
                      NamedBank{"Unit8_SorN", Language::English, 2, Unit8::SorN, Unit8::SorN2},
                      NamedBank{"Unit8_TorF", Language::English, 3, Unit8::TorF, Unit8::TorF2},
                      NamedBank{"Unit8_JorP", Language::English, 4, Unit8::JorP, Unit8::JorP2},
                      NamedBank{"unit8esp_EorI", Language::Spanish, 1, unit8esp::EorI, unit8esp::EorI2},
                      NamedBank{"unit8esp_SorN", Language::Spanish, 2, unit8esp::SorN, unit8esp::SorN2},
                      NamedBank{"unit8esp_TorF", Language::Spanish, 3, unit8esp::TorF, unit8esp::TorF2},
                      NamedBank{"unit8esp_JorP", Language::Spanish, 4, unit8esp::JorP, unit8esp::JorP2}),
    [](const ::testing::TestParamInfo<NamedBank>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
