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
    Temperament temperament;
    const char* hint; // first line of the problem-solving section
    std::size_t lineCount;
};

// All sixteen records: element 1 E/I, 2 S/N, 3 T/F, 4 J/P.
const RecordCase kAllRecords[] = {
    {{{0, 0, 0, 0}}, "ESTJ", Temperament::SJ, "Sensing", 51},
    {{{0, 0, 0, 1}}, "ESTP", Temperament::SP, "Sensing", 51},
    {{{0, 0, 1, 0}}, "ESFJ", Temperament::SJ, "Sensing", 51},
    {{{0, 0, 1, 1}}, "ESFP", Temperament::SP, "Sensing", 51},
    {{{0, 1, 0, 0}}, "ENTJ", Temperament::NT, "Intuition", 48},
    {{{0, 1, 0, 1}}, "ENTP", Temperament::NT, "Intuition", 48},
    {{{0, 1, 1, 0}}, "ENFJ", Temperament::NF, "Intuition", 50},
    {{{0, 1, 1, 1}}, "ENFP", Temperament::NF, "Intuition", 50},
    {{{1, 0, 0, 0}}, "ISTJ", Temperament::SJ, "Sensing", 51},
    {{{1, 0, 0, 1}}, "ISTP", Temperament::SP, "Sensing", 51},
    {{{1, 0, 1, 0}}, "ISFJ", Temperament::SJ, "Sensing", 51},
    {{{1, 0, 1, 1}}, "ISFP", Temperament::SP, "Sensing", 51},
    {{{1, 1, 0, 0}}, "INTJ", Temperament::NT, "Intuition", 48},
    {{{1, 1, 0, 1}}, "INTP", Temperament::NT, "Intuition", 48},
    {{{1, 1, 1, 0}}, "INFJ", Temperament::NF, "Intuition", 50},
    {{{1, 1, 1, 1}}, "INFP", Temperament::NF, "Intuition", 50},
};

const char* temperamentName(Temperament t)
{
    switch (t) {
    case Temperament::NF: return "NF";
    case Temperament::NT: return "NT";
    case Temperament::SJ: return "SJ";
    case Temperament::SP: return "SP";
    }
    return "?";
}

bool contains(const ReportLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Report, EveryRecordChoosesItsSectionsAndLength)
{
    for (const RecordCase& c : kAllRecords) {
        SCOPED_TRACE(c.letters);
        const ReportLines report = composeReport(c.record);
        EXPECT_EQ(report.size(), c.lineCount);
        EXPECT_EQ(analysisTemperament(c.record), c.temperament);
        EXPECT_EQ(timeTemperament(c.record), c.temperament);

        // The type letters in section 1 are the first letters after "(".
        std::string letters;
        for (std::size_t line = 2; line <= 5; ++line)
            letters += report.at(line).at(1);
        EXPECT_EQ(letters, c.letters);

        const std::string name = temperamentName(c.temperament);
        EXPECT_EQ(report.at(9).rfind("Temparment Type: " + name + ":", 0), 0u) << report.at(9);
        const auto hintHeading = std::find(report.begin(), report.end(), "Z Problem Problem Best Area");
        ASSERT_NE(hintHeading, report.end());
        EXPECT_EQ(*(hintHeading + 1), c.hint);
        EXPECT_EQ(report.back(), " ");
    }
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

TEST(Report, MatchesTheExpectedReportLineForLine)
{
    const std::pair<const char*, AInt> records[] = {
        {"ESTJ", AInt{{0, 0, 0, 0}}},
        {"ENFJ", AInt{{0, 1, 1, 0}}},
        {"ISFP", AInt{{1, 0, 1, 1}}},
        {"ENTP", AInt{{0, 1, 0, 1}}},
    };
    for (const auto& [name, record] : records) {
        const ReportLines expected = readExpected(name);
        const ReportLines actual = composeReport(record);
        ASSERT_EQ(actual.size(), expected.size()) << name;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << name << " line " << i + 1;
    }
}

TEST(Report, SectionsAppendWithoutTouchingEarlierLines)
{
    ReportLines lines{"Memo1"};
    const AInt record{{1, 1, 0, 1}};
    Conclusion1(record, lines);
    EXPECT_EQ(lines.size(), 8u);
    Conclusion2(record, lines);
    Conclusion3(record, lines);
    Conclusion4(record, lines);
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines.front(), "Memo1");
    EXPECT_TRUE(std::equal(lines.begin() + 1, lines.end(), composeReport(record).begin()));
}

TEST(Report, TheJudgingElementDoesNotChooseNFAndTheFeelingElementDoesNotChooseSP)
{
    EXPECT_EQ(composeReport(AInt{{0, 1, 1, 0}}), [] {
        ReportLines lines = composeReport(AInt{{0, 1, 1, 1}});
        lines[5] = "(J) Judging ";
        return lines;
    }());
    EXPECT_TRUE(contains(composeReport(AInt{{1, 0, 1, 1}}), "Temparment Type: SP: Sensing and Perceiving"));
    EXPECT_TRUE(contains(composeReport(AInt{{1, 0, 0, 1}}), "Temparment Type: SP: Sensing and Perceiving"));
}

TEST(Report, ASensingValueOutsideBothPolesFallsBackOnThinkingOrFeeling)
{
    ReportLines thinking;
    Conclusion4(AInt{{0, 2, 0, 0}}, thinking);
    EXPECT_EQ(thinking.at(1), "Thinking");
    EXPECT_EQ(thinking.at(5), "If you werent involved, what would you suggest?");
    EXPECT_EQ(thinking.back(), " ");

    ReportLines feeling;
    Conclusion4(AInt{{0, -1, 1, 0}}, feeling);
    EXPECT_EQ(feeling.at(1), "Feeling");
    EXPECT_EQ(feeling.at(7), "Be clear");
    EXPECT_EQ(feeling.size(), 9u);
}

} // namespace
} // namespace velmora
