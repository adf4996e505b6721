#include "descriptor_banks.h"

#include "banks_english.h"
#include "banks_spanish.h"

#include <array>

namespace velmora {
namespace {

struct LanguageBanks {
    std::array<const aStr*, 4> texts;
    std::array<const AInt2*, 4> poles;
};

constexpr LanguageBanks kEnglish{
    {&Unit8::EorI, &Unit8::SorN, &Unit8::TorF, &Unit8::JorP},
    {&Unit8::EorI2, &Unit8::SorN2, &Unit8::TorF2, &Unit8::JorP2},
};

constexpr LanguageBanks kSpanish{
    {&unit8esp::EorI, &unit8esp::SorN, &unit8esp::TorF, &unit8esp::JorP},
    {&unit8esp::EorI2, &unit8esp::SorN2, &unit8esp::TorF2, &unit8esp::JorP2},
};

const LanguageBanks& banksOf(Language language)
{
    return language == Language::Spanish ? kSpanish : kEnglish;
}

std::size_t slotOf(int dichotomyNumber)
{
    assert(dichotomyNumber >= 1 && dichotomyNumber <= 4);
    return static_cast<std::size_t>(dichotomyNumber - 1);
}

} // namespace

const aStr& descriptorBank(Language language, int dichotomyNumber)
{
    return *banksOf(language).texts.at(slotOf(dichotomyNumber));
}

const AInt2& poleTable(Language language, int dichotomyNumber)
{
    return *banksOf(language).poles.at(slotOf(dichotomyNumber));
}

} // namespace velmora
