#include "core/answer_record.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(AnswerRecord, StartsAsFourFirstPoles)
{
    const AInt P2{};
    for (int d = 1; d <= dichotomy::count; ++d)
        EXPECT_EQ(P2[d], pole::first) << "dichotomy " << d;
}

TEST(AnswerRecord, IsIndexedByDichotomyNumberFromOne)
{
    AInt P2{};
    P2[1] = 1;
    EXPECT_EQ(P2.items[0], 1);
    P2[dichotomy::JP] = 1;
    EXPECT_EQ(P2.items[3], 1);
}

TEST(AnswerRecord, StoringAPoleOverwritesOnlyThatDichotomy)
{
    AInt P2{{1, 0, 1, 0}};
    storePole(P2, dichotomy::SN, pole::second);
    EXPECT_EQ(P2, (AInt{{1, 1, 1, 0}}));
    storePole(P2, dichotomy::EI, pole::first);
    EXPECT_EQ(P2, (AInt{{0, 1, 1, 0}}));
}

} // namespace
} // namespace velmora
