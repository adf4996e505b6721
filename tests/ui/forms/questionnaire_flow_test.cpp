// A whole run through the real windows, from the start window to the report.
#include "core/descriptor_banks.h"
#include "expected_answers.h"
#include "gui_test_support.h"

namespace velmora::ui::gui_test {
namespace {

// The steps are answered in order: the nth opens the main window's language's step n window.
struct StepAnswer {
    const char* button;      // main window button of the step
    std::vector<int> ticked; // rows to tick
};

// The pole that the ticked rows imply, read from the descriptors the window shows.
std::int32_t poleOfTickedDescriptors(QWidget* window, Language language, int step)
{
    return test_support::polePickedByTicks(*window, test_support::readShownTexts(*window), language, step).value_or(-1);
}

class QuestionnaireFlowTest : public GuiTest {
protected:
    // Answers the four steps from a main window and returns the poles the ticks imply.
    AInt answerSteps(QWidget* main, Language language, const std::vector<StepAnswer>& answers)
    {
        AInt implied{};
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const StepAnswer& answer = answers[i];
            const int step = static_cast<int>(i) + 1;
            QWidget* window = windowOpenedBy(windowClass(WindowRole::Step, language, step),
                                             [&] { click(main, QString::fromLatin1(answer.button)); });
            if (window == nullptr)
                return implied;
            for (int row : answer.ticked)
                click(window, QStringLiteral("CheckBox%1").arg(row));
            implied[step] = poleOfTickedDescriptors(window, language, step);
            click(window, QStringLiteral("Button1"));
            settleDeletions();
        }
        return implied;
    }
};

const std::vector<int> kSecondPoleMajority{2, 3, 4, 6, 7};
const std::vector<int> kFirstPoleMajority{1, 2, 3, 5, 8};
const std::vector<int> kSevenTicksFirstFiveDecide{1, 2, 3, 4, 5, 6, 8};

struct QuestionnaireRun {
    const char* name;
    const char* startButton;
    Language language; // of the main window it opens
    std::vector<StepAnswer> answers;
    AInt implied;
};

const QuestionnaireRun kRuns[] = {
    {"English",
     "Button1",
     Language::English,
     {{"Button2", kSecondPoleMajority},
      {"Button3", kFirstPoleMajority},
      {"Button4", kSevenTicksFirstFiveDecide},
      {"Button5", kSecondPoleMajority}},
     AInt{{1, 0, 0, 1}}},
    {"Spanish steps, English report",
     "Button2",
     Language::Spanish,
     {{"Button2", kFirstPoleMajority},
      {"Button3", kSecondPoleMajority},
      {"Button4", kSecondPoleMajority},
      {"Button5", {}}},
     AInt{{0, 1, 1, 0}}},
};

void PrintTo(const QuestionnaireRun& run, std::ostream* out)
{
    *out << run.name;
}

class QuestionnaireRunTest : public QuestionnaireFlowTest, public ::testing::WithParamInterface<QuestionnaireRun> {};

TEST_P(QuestionnaireRunTest, FromTheStartWindowToTheReport)
{
    const QuestionnaireRun& run = GetParam();
    click(test_support::openStartWindow(P2), QString::fromLatin1(run.startButton));
    QWidget* main = onlyWindow(windowClass(WindowRole::Main, run.language));
    ASSERT_NE(main, nullptr);

    const AInt implied = answerSteps(main, run.language, run.answers);
    EXPECT_EQ(implied, run.implied);
    EXPECT_EQ(P2, implied);

    QWidget* results = windowOpenedBy(windowClass(WindowRole::Results, Language::English),
                                      [&] { click(main, QStringLiteral("Button6")); });
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(memoOpening(*results), expectedMemoOpening(implied));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, QuestionnaireRunTest, ::testing::ValuesIn(kRuns));

TEST_F(QuestionnaireFlowTest, AnswersFromBothLanguagesMeetInOneRecord)
{
    QWidget* start = test_support::openStartWindow(P2);
    click(start, QStringLiteral("Button2"));
    click(start, QStringLiteral("Button1"));
    QWidget* spanish = onlyWindow(windowClass(WindowRole::Main, Language::Spanish));
    QWidget* english = onlyWindow(windowClass(WindowRole::Main, Language::English));
    ASSERT_TRUE(spanish && english);

    answerSteps(spanish, Language::Spanish, {{"Button2", kSecondPoleMajority}});
    QWidget* step2 = windowOpenedBy(windowClass(WindowRole::Step, Language::English, 2),
                                    [&] { click(english, QStringLiteral("Button3")); });
    for (int row : kSecondPoleMajority)
        click(step2, QStringLiteral("CheckBox%1").arg(row));
    click(step2, QStringLiteral("Button1"));

    QWidget* results = windowOpenedBy(windowClass(WindowRole::Results, Language::English),
                                      [&] { chooseMenuItem(spanish, QStringLiteral("Step51")); });
    EXPECT_EQ(memoOpening(*results), expectedMemoOpening(AInt{{1, 1, 0, 0}}));
}

} // namespace
} // namespace velmora::ui::gui_test
