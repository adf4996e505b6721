#include "report/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace velmora {
namespace {

struct RecordCase {
    AInt record;
    const char* letters;
    const char* temperamentLine;
    const char* timeAsset; // first asset line of the temperament-and-time section
    const char* hint;      // first line of the problem-solving section
};

void PrintTo(const RecordCase& c, std::ostream* out)
{
    *out << c.letters;
}

const char* const kNF = "Temparment Type: NF: Intuition and Feeling";
const char* const kNT = "Temparment Type: NT: Intuition and Thinking";
const char* const kSJ = "Temparment Type: SJ: Sensing and Judgemental";
const char* const kSP = "Temparment Type: SP: Sensing and Perceiving";

// The first asset of each temperament's time block.
const char* const kTimeNF = "Sensitive to people and their time";
const char* const kTimeNT = "Time is conceptual, impersonal";
const char* const kTimeSJ = "Good at time management";
const char* const kTimeSP = "Can meet immediate needs of a situation";

bool contains(const ReportLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The letter of each "(X) Name " line, in report order.
std::string typeLetters(const ReportLines& report)
{
    std::string letters;
    for (const std::string& line : report) {
        if (line.size() > 4 && line[0] == '(' && line[2] == ')')
            letters += line[1];
    }
    return letters;
}

ReportLines readExpected(const std::string& name)
{
    std::ifstream file(std::string(EXPECTED_REPORTS_DIR) + "/" + name + ".txt", std::ios::binary);
    EXPECT_TRUE(file.good()) << name;
    ReportLines lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class ReportForRecord : public ::testing::TestWithParam<RecordCase> {};

// The line after another, or "" when there is none.
std::string lineAfter(const ReportLines& report, const std::string& line)
{
    const auto found = std::find(report.begin(), report.end(), line);
    return found == report.end() || found + 1 == report.end() ? std::string() : *(found + 1);
}

TEST_P(ReportForRecord, ShowsItsLettersTemperamentTimeBlockAndHint)
{
    const RecordCase& c = GetParam();
    const ReportLines report = composeReport(c.record);
    EXPECT_EQ(typeLetters(report), c.letters);
    EXPECT_TRUE(contains(report, c.temperamentLine));
    EXPECT_EQ(lineAfter(report, "Temparment and Time"), "ASSETS");
    EXPECT_EQ(lineAfter(report, "ASSETS"), c.timeAsset);
    const auto hintHeading = std::find(report.begin(), report.end(), "Z Problem Problem Best Area");
    ASSERT_NE(hintHeading, report.end());
    ASSERT_NE(hintHeading + 1, report.end());
    EXPECT_EQ(*(hintHeading + 1), c.hint);
}

// All sixteen records: element 1 E/I, 2 S/N, 3 T/F, 4 J/P.
INSTANTIATE_TEST_SUITE_P(AllRecords, ReportForRecord,
                         ::testing::Values(RecordCase{{{0, 0, 0, 0}}, "ESTJ", kSJ, kTimeSJ, "Sensing"},
                                           RecordCase{{{0, 0, 0, 1}}, "ESTP", kSP, kTimeSP, "Sensing"},
                                           RecordCase{{{0, 0, 1, 0}}, "ESFJ", kSJ, kTimeSJ, "Sensing"},
                                           RecordCase{{{0, 0, 1, 1}}, "ESFP", kSP, kTimeSP, "Sensing"},
                                           RecordCase{{{0, 1, 0, 0}}, "ENTJ", kNT, kTimeNT, "Intuition"},
                                           RecordCase{{{0, 1, 0, 1}}, "ENTP", kNT, kTimeNT, "Intuition"},
                                           RecordCase{{{0, 1, 1, 0}}, "ENFJ", kNF, kTimeNF, "Intuition"},
                                           RecordCase{{{0, 1, 1, 1}}, "ENFP", kNF, kTimeNF, "Intuition"},
                                           RecordCase{{{1, 0, 0, 0}}, "ISTJ", kSJ, kTimeSJ, "Sensing"},
                                           RecordCase{{{1, 0, 0, 1}}, "ISTP", kSP, kTimeSP, "Sensing"},
                                           RecordCase{{{1, 0, 1, 0}}, "ISFJ", kSJ, kTimeSJ, "Sensing"},
                                           RecordCase{{{1, 0, 1, 1}}, "ISFP", kSP, kTimeSP, "Sensing"},
                                           RecordCase{{{1, 1, 0, 0}}, "INTJ", kNT, kTimeNT, "Intuition"},
                                           RecordCase{{{1, 1, 0, 1}}, "INTP", kNT, kTimeNT, "Intuition"},
                                           RecordCase{{{1, 1, 1, 0}}, "INFJ", kNF, kTimeNF, "Intuition"},
                                           RecordCase{{{1, 1, 1, 1}}, "INFP", kNF, kTimeNF, "Intuition"}));

struct ExpectedReport {
    const char* name;
    AInt record;
};

void PrintTo(const ExpectedReport& report, std::ostream* out)
{
    *out << report.name;
}

class ExpectedReportFile : public ::testing::TestWithParam<ExpectedReport> {};

TEST_P(ExpectedReportFile, MatchesLineForLine)
{
    EXPECT_EQ(composeReport(GetParam().record), readExpected(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(OneRecordPerTemperament, ExpectedReportFile,
                         ::testing::Values(ExpectedReport{"ESTJ", AInt{{0, 0, 0, 0}}},
                                           ExpectedReport{"ENFJ", AInt{{0, 1, 1, 0}}},
                                           ExpectedReport{"ISFP", AInt{{1, 0, 1, 1}}},
                                           ExpectedReport{"ENTP", AInt{{0, 1, 0, 1}}}));

TEST(Report, TheFourSectionsAppendAfterWhatTheListAlreadyHolds)
{
    ReportLines lines{"Memo1"};
    const AInt record{{0, 1, 0, 1}};
    Conclusion1(record, lines);
    Conclusion2(record, lines);
    Conclusion3(record, lines);
    Conclusion4(record, lines);
    ReportLines expected{"Memo1"};
    const ReportLines golden = readExpected("ENTP");
    expected.insert(expected.end(), golden.begin(), golden.end());
    EXPECT_EQ(lines, expected);
}

TEST(Report, TheJudgingElementDoesNotChooseNFAndTheFeelingElementDoesNotChooseSP)
{
    EXPECT_EQ(composeReport(AInt{{0, 1, 1, 0}}), [] {
        ReportLines lines = composeReport(AInt{{0, 1, 1, 1}});
        std::replace(lines.begin(), lines.end(), std::string("(P) Percieving "), std::string("(J) Judging "));
        return lines;
    }());
    EXPECT_TRUE(contains(composeReport(AInt{{1, 0, 1, 1}}), "Temparment Type: SP: Sensing and Perceiving"));
    EXPECT_TRUE(contains(composeReport(AInt{{1, 0, 0, 1}}), "Temparment Type: SP: Sensing and Perceiving"));
}

struct OffPoleCase {
    const char* name;
    AInt record;
    ReportLines section; // the problem-solving section in full
};

void PrintTo(const OffPoleCase& c, std::ostream* out)
{
    *out << c.name;
}

class OffPoleSensing : public ::testing::TestWithParam<OffPoleCase> {};

TEST_P(OffPoleSensing, ShowsTheWholeThinkingOrFeelingBlock)
{
    ReportLines section;
    Conclusion4(GetParam().record, section);
    EXPECT_EQ(section, GetParam().section);
}

// No window stores such a value, but the section must still be whole if one appears.
INSTANTIATE_TEST_SUITE_P(
    SensingNeitherPole, OffPoleSensing,
    ::testing::Values(
        OffPoleCase{"Thinking",
                    AInt{{0, 2, 0, 0}},
                    {"Z Problem Problem Best Area", "Thinking", "Can it be analyzed objectively", " ",
                     "Consider the consequences of each alternative", "If you werent involved, what would you suggest?",
                     "What is the cause and effect of each action?", " "}},
        OffPoleCase{"Feeling",
                    AInt{{0, -1, 1, 0}},
                    {"Z Problem Problem Best Area", "Feeling", "What impact will it have on those involved", " ",
                     "Is it something you can live with?", "How do you feel about the action?",
                     "What hunches do you have about others reactions?", "Be clear", " "}}));

} // namespace
} // namespace velmora
