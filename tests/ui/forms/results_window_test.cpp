#include "gui_test_support.h"
#include "ui/forms/window_openers.h"
#include "ui/forms/results_window.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace velmora::ui::gui_test {
namespace {

class ResultsWindowTest : public GuiTest {
protected:
    QWidget* openResults() { return openResultsWindow(P2); }
};

struct GoldenRecord {
    const char* type; // the name of its file in tests/report/expected
    AInt record;
};

void PrintTo(const GoldenRecord& golden, std::ostream* out)
{
    *out << golden.type;
}

class ResultsForRecord : public ResultsWindowTest, public ::testing::WithParamInterface<GoldenRecord> {};

TEST_P(ResultsForRecord, ShowsMemo1ThenTheWholeReportOfTheAnswers)
{
    P2 = GetParam().record;
    QStringList expected{QLatin1String(test_support::kMemoFirstLine)};
    const QStringList report = test_support::goldenReport(GetParam().type);
    ASSERT_FALSE(report.isEmpty());
    expected.append(report);
    EXPECT_EQ(memoLines(*openResults()), expected);
}

INSTANTIATE_TEST_SUITE_P(OnePerTemperament, ResultsForRecord,
                         ::testing::Values(GoldenRecord{"ESTJ", AInt{}}, GoldenRecord{"ENFJ", AInt{{0, 1, 1, 0}}},
                                           GoldenRecord{"ISFP", AInt{{1, 0, 1, 1}}},
                                           GoldenRecord{"ENTP", AInt{{0, 1, 0, 1}}}));

TEST_F(ResultsWindowTest, AnOpenReportKeepsTheAnswersOfItsOpening)
{
    QWidget* first = openResults();
    P2[2] = 1;
    QWidget* second = openResults();
    EXPECT_EQ(memoOpening(*first), expectedMemoOpening(AInt{}));
    EXPECT_EQ(memoOpening(*second), expectedMemoOpening(AInt{{0, 1, 0, 0}}));
}

TEST_F(ResultsWindowTest, TheMemoScrollsWrapsLongLinesAndTakesEdits)
{
    QWidget* window = openResults();
    auto* memo = control<QPlainTextEdit>(window, QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A long line wraps: it takes more rows on screen than one.
    memo->setPlainText(QString(400, QLatin1Char('w')).replace(QLatin1String("wwww"), QLatin1String("www ")));
    EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_FALSE(memo->isReadOnly());
}

TEST_F(ResultsWindowTest, SubmitClosesItsOwnWindowOnly)
{
    expectClosesOnlyItself([this] { return openResults(); }, QStringLiteral("Button1"));
}

} // namespace
} // namespace velmora::ui::gui_test
