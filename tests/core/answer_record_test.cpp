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

TEST(AnswerRecord, StoringAPoleOverwritesOnlyThatDichotomy)
{
    AInt P2{{1, 0, 1, 0}};
    storePole(P2, dichotomy::SN, pole::second);
    EXPECT_EQ(P2, (AInt{{1, 1, 1, 0}}));
    storePole(P2, dichotomy::EI, pole::first);
    EXPECT_EQ(P2, (AInt{{0, 1, 1, 0}}));
}

// Two records that differ in one dichotomy alone are different answers, whichever it is.
class AnswerRecordDifference : public ::testing::TestWithParam<int> {};

TEST_P(AnswerRecordDifference, MakesTheRecordsUnequal)
{
    const AInt record{{1, 0, 1, 0}};
    AInt other = record;
    other[GetParam()] = 1 - other[GetParam()];
    EXPECT_FALSE(record == other);
    EXPECT_TRUE(record != other);
    EXPECT_TRUE(record == AInt(record));
}

INSTANTIATE_TEST_SUITE_P(EveryDichotomy, AnswerRecordDifference,
                         ::testing::Values(dichotomy::EI, dichotomy::SN, dichotomy::TF, dichotomy::JP));

} // namespace
} // namespace velmora
