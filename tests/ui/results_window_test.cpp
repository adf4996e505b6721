#include "gui_test_support.h"
#include "window_openers.h"
#include "results_window.h"


namespace velmora::ui::testing {
namespace {

class ResultsWindowTest : public GuiTest {
protected:
    QWidget* openResults() { return openResultsWindow(P2); }
};

class ResultsForRecord : public ResultsWindowTest, public ::testing::WithParamInterface<AInt> {};

TEST_P(ResultsForRecord, ShowsMemo1ThenTheReportOfTheAnswers)
{
    P2 = GetParam();
    EXPECT_EQ(memoLines(*openResults()), expectedMemoLines(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(OnePerTemperament, ResultsForRecord,
                         ::testing::Values(AInt{}, AInt{{0, 1, 1, 0}}, AInt{{1, 0, 1, 1}}, AInt{{1, 1, 0, 1}}));

TEST_F(ResultsWindowTest, AnOpenReportKeepsTheAnswersOfItsOpening)
{
    QWidget* first = openResults();
    P2[2] = 1;
    QWidget* second = openResults();
    EXPECT_EQ(memoLines(*first), expectedMemoLines(AInt{}));
    EXPECT_EQ(memoLines(*second), expectedMemoLines(AInt{{0, 1, 0, 0}}));
}

TEST_F(ResultsWindowTest, OpensWithTheReportFocusedThenSubmit)
{
    QWidget* window = openResults();
    EXPECT_EQ(window->focusWidget(), control<QWidget>(window, QStringLiteral("Memo1")));
    const std::vector<std::string> expected{"Memo1", "Button1", "Memo1"};
    EXPECT_EQ(tabOrder(window, QStringLiteral("Memo1"), 3), expected);
}

TEST_F(ResultsWindowTest, SubmitClosesItsOwnWindowOnly)
{
    expectClosesOnlyItself([this] { return openResults(); }, QStringLiteral("Button1"));
}

} // namespace
} // namespace velmora::ui::testing
