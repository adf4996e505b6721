#include "gui_test_support.h"
#include "window_openers.h"
#include "results_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace velmora::ui::testing {
namespace {

class ResultsWindowTest : public GuiTest {
protected:
    QWidget* openResults() { return openResultsWindow(P2); }
};

TEST_F(ResultsWindowTest, ShowsMemo1ThenTheReportOfTheAnswers)
{
    for (const AInt& record : {AInt{}, AInt{{0, 1, 1, 0}}, AInt{{1, 0, 1, 1}}, AInt{{1, 1, 0, 1}}}) {
        P2 = record;
        QWidget* window = openResults();
        EXPECT_EQ(memoLines(window), expectedMemo(record));
        TearDown();
    }
}

TEST_F(ResultsWindowTest, BeforeAnyAnswerTheReportIsForESTJ)
{
    const std::vector<std::string> lines = memoLines(openResults());
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Memo1");
    EXPECT_EQ(lines[3], "(E) Extrovert ");
    EXPECT_EQ(lines[4], "(S) Sensing ");
    EXPECT_EQ(lines[5], "(T) Thinking ");
    EXPECT_EQ(lines[6], "(J) Judging ");
}

TEST_F(ResultsWindowTest, AnOpenReportKeepsTheAnswersOfItsOpening)
{
    QWidget* first = openResults();
    P2[2] = 1;
    QWidget* second = openResults();
    EXPECT_EQ(memoLines(first), expectedMemo(AInt{}));
    EXPECT_EQ(memoLines(second), expectedMemo(AInt{{0, 1, 0, 0}}));
}

TEST_F(ResultsWindowTest, DesignedLayoutWithAScrollingWrappingMemo)
{
    QWidget* window = openResults();
    EXPECT_EQ(window->size(), QSize(603, 468));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Velmora Personality Analysis 1 - Results")));
    auto* memo = control<QPlainTextEdit>(window, QStringLiteral("Memo1"));
    EXPECT_EQ(memo->geometry(), QRect(40, 40, 441, 281));
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("Button1"))->text(), QStringLiteral("Submit"));
}

TEST_F(ResultsWindowTest, SubmitClosesItsOwnWindowOnly)
{
    expectClosesOnlyItself([this] { return openResults(); }, QStringLiteral("Button1"));
}

} // namespace
} // namespace velmora::ui::testing
