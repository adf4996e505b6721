#include "core/banks_english.h"
#include "core/banks_spanish.h"
#include "core/descriptor_banks.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

constexpr Language kLanguages[] = {Language::English, Language::Spanish};

struct BankEntry {
    Language language;
    int dichotomyNumber;
    int descriptorNumber;
    std::string_view text;
};

// Entries that are easy to get wrong: accents, blanks at either end, typos kept on
// purpose, and the Spanish numbering that differs from the English one.
const BankEntry kTrickyEntries[] = {
    {Language::English, 1, 1, "Socialability"},
    {Language::English, 1, 10, "Speak, Then Think"},
    {Language::English, 2, 16, "Head-in-clouds"},
    {Language::English, 3, 18, "Social values"},
    {Language::English, 4, 18, "Tenative"},
    {Language::English, 4, 20, "Whatdeadline?"},
    {Language::Spanish, 1, 2, "Interacción"},
    {Language::Spanish, 1, 13, "Profundidad"},
    {Language::Spanish, 1, 14, "interna"},
    {Language::Spanish, 1, 16, "Las relaciones limitadas "},
    {Language::Spanish, 1, 17, " Conservación de Energía "},
    {Language::Spanish, 1, 18, " Las reacciones internas"},
    {Language::Spanish, 2, 10, "específica "},
    {Language::Spanish, 2, 16, "Head-en-las nubes"},
    {Language::Spanish, 3, 14, " Persuasión "},
    {Language::Spanish, 3, 15, " Integridad "},
    {Language::Spanish, 3, 17, "Los valores sociales"},
    {Language::Spanish, 4, 8, "Deadline"},
    {Language::Spanish, 4, 17, " Flow "},
    {Language::Spanish, 4, 20, " Lo que muere línea?"},
};

TEST(DescriptorBanks, TrickyEntriesAreKeptCharacterForCharacter)
{
    for (const BankEntry& entry : kTrickyEntries) {
        EXPECT_EQ(descriptorBank(entry.language, entry.dichotomyNumber)[entry.descriptorNumber], entry.text)
            << "dichotomy " << entry.dichotomyNumber << " descriptor " << entry.descriptorNumber;
    }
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

TEST(DescriptorBanks, FirstTenDescriptorsAreFirstPoleAndTheRestSecond)
{
    for (Language language : kLanguages) {
        for (int d = 1; d <= 4; ++d) {
            const AInt2& poles = poleTable(language, d);
            EXPECT_EQ(poles[10], 0);
            EXPECT_EQ(poles[11], 1);
            for (int n = 1; n <= kDescriptorsPerBank; ++n)
                EXPECT_EQ(poles[n], n <= 10 ? 0 : 1) << "dichotomy " << d << " descriptor " << n;
        }
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int continuation = 0;
        std::uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
            codePoint = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            codePoint = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            codePoint = lead & 0x07u;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(continuation) >= text.size())
            return false;
        for (int k = 1; k <= continuation; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        const std::uint32_t minimum = continuation == 2 ? 0x800 : continuation == 3 ? 0x10000 : 0x80;
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(continuation) + 1;
    }
    return true;
}

TEST(DescriptorBanks, Utf8CheckRejectsBrokenText)
{
    EXPECT_TRUE(isValidUtf8("Concentración"));
    EXPECT_FALSE(isValidUtf8("Concentraci\xF3n"));   // Latin-1 byte
    EXPECT_FALSE(isValidUtf8("abc\xC3"));           // cut short
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));           // overlong
}

TEST(DescriptorBanks, EveryTextIsValidUtf8AndNotEmpty)
{
    for (Language language : kLanguages) {
        for (int d = 1; d <= 4; ++d) {
            for (std::string_view text : descriptorBank(language, d)) {
                EXPECT_FALSE(text.empty());
                EXPECT_TRUE(isValidUtf8(text)) << std::string(text);
            }
        }
    }
}

} // namespace
} // namespace velmora
