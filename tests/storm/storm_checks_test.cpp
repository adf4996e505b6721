// The storm's checks must bite: each fault planted here is one the storm has to report,
// and a correct run of the same actions must report nothing.
#include "app/app_setup.h"
#include "core/descriptor_banks.h"
#include "gui_events.h"
#include "ui/forms/results_window.h"
#include "storm.h"
#include "user_actions.h"
#include "ui/forms/window_openers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace velmora::storm {
namespace {

using test_support::clickWithMouse;
using test_support::kRowsPerStep;

// The class the storm names the results window by in its reports.
std::string resultsClass()
{
    return test_support::windowKind(test_support::WindowRole::Results, Language::English).className;
}

// Rows a, c, e, g, i always show first-pole descriptors and rows b, d, f, h second-pole ones.
const std::vector<int> kSecondPoleRows{2, 4, 6};

class StormChecksTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ui::deleteRemainingWindows();
        test_support::settleDeletions();
    }

    TrackedWindow& tracked(QWidget* window)
    {
        TrackedWindow* found = registry.find(window);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    void act(QWidget* window, const std::function<void()>& perform)
    {
        storm.performChecked({MoveKind::Click, &tracked(window), "planted action", perform});
    }

    void tick(QWidget* stepWindow, const std::vector<int>& rows)
    {
        for (int row : rows) {
            QAbstractButton* box = button(stepWindow, QStringLiteral("CheckBox%1").arg(row));
            act(stepWindow, [box] { clickWithMouse(*box); });
        }
    }

    static QAbstractButton* button(QWidget* window, const QString& name)
    {
        return window->findChild<QAbstractButton*>(name);
    }

    bool reported(const std::string& words) const
    {
        for (const std::string& violation : storm.summary().firstViolations) {
            if (violation.find(words) != std::string::npos)
                return true;
        }
        return false;
    }

    AInt P2{};
    WindowRegistry registry{P2};
    Storm storm{StormOptions{}, P2, registry};
};

TEST_F(StormChecksTest, ASubmitStoringThePoleItsTicksPickIsNoViolation)
{
    QWidget* step = ui::openStepWindow(Language::Spanish, 2, P2);
    tick(step, {1, 2, 4, 6});
    act(step, [step] { clickWithMouse(*button(step, QStringLiteral("Button1"))); });
    EXPECT_EQ(P2, (AInt{{0, 1, 0, 0}}));
    EXPECT_EQ(storm.summary().stepSubmits, 1);
    EXPECT_EQ(storm.summary().violationCount, 0) << storm.summary().firstViolations.front();
}

TEST_F(StormChecksTest, ASubmitStoringAnotherPoleIsReported)
{
    QWidget* step = ui::openStepWindow(Language::English, 3, P2);
    tick(step, kSecondPoleRows);
    // Runs after the window's own Submit handler and undoes what it stored.
    QObject::connect(button(step, QStringLiteral("Button1")), &QAbstractButton::clicked, [this] { P2[3] = 0; });
    act(step, [step] { clickWithMouse(*button(step, QStringLiteral("Button1"))); });
    EXPECT_EQ(storm.summary().violationCount, 1);
    EXPECT_TRUE(reported("the record is {0,0,0,0}, expected {0,0,1,0}"));
}

TEST_F(StormChecksTest, ThePoleExpectedComesFromTheDescriptorsShownAtOpening)
{
    QWidget* step = ui::openStepWindow(Language::English, 4, P2);
    // Every field now names a descriptor of the other pole; the ticks still count for what was drawn.
    const std::string_view firstPoleText = descriptorBank(Language::English, 4)[1];
    const std::string_view secondPoleText = descriptorBank(Language::English, 4)[20];
    act(step, [step, firstPoleText, secondPoleText] {
        for (int row = 1; row <= kRowsPerStep; ++row) {
            const std::string_view text = row % 2 == 1 ? secondPoleText : firstPoleText;
            step->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(row))->setText(QString::fromUtf8(text));
        }
    });
    tick(step, kSecondPoleRows);
    act(step, [step] { clickWithMouse(*button(step, QStringLiteral("Button1"))); });
    EXPECT_EQ(P2[4], 1);
    EXPECT_EQ(storm.summary().violationCount, 0) << storm.summary().firstViolations.front();
}

TEST_F(StormChecksTest, AnAnswerThatIsNotAPoleIsReported)
{
    QWidget* step = ui::openStepWindow(Language::English, 1, P2);
    act(step, [this] { P2[2] = 2; });
    EXPECT_TRUE(reported("holds a value that is not a pole"));
}

TEST_F(StormChecksTest, AReportNotOfTheAnswersAtItsOpeningIsReported)
{
    P2 = AInt{{0, 1, 1, 0}};
    QWidget* main = ui::openMainWindow(Language::English, P2);
    act(main, [main] {
        clickWithMouse(*button(main, QStringLiteral("Button6")));
        // The report now tells of an introvert, which these answers are not.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* memo = window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
                memo->setPlainText(
                    memo->toPlainText().replace(QStringLiteral("(E) Extrovert"), QStringLiteral("(I) Introvert")));
        }
    });
    EXPECT_EQ(storm.summary().violationCount, 1);
    EXPECT_TRUE(reported(resultsClass() + " opened for {0,1,1,0}: its memo's line 4 is \"(I) Introvert \""));
}

TEST_F(StormChecksTest, AClosedWindowLeftAliveIsReported)
{
    auto* results = new ui::ResultsWindow(P2); // not freed on close, unlike every window the program opens
    results->show();
    act(results, [results] { results->close(); });
    EXPECT_TRUE(reported(resultsClass() + " was closed but is still alive"));
}

TEST_F(StormChecksTest, AWindowTheProgramDoesNotHaveIsReported)
{
    QWidget* main = ui::openMainWindow(Language::Spanish, P2);
    // Named like the results window but not it: a class is known by its whole name.
    const std::string strayName = resultsClass() + "Copy";
    act(main, [&strayName] {
        auto* stray = new QWidget;
        stray->setObjectName(QString::fromStdString(strayName));
        stray->show();
    });
    EXPECT_TRUE(reported("a window the program does not have appeared: QWidget \"" + strayName + "\""));
}

} // namespace
} // namespace velmora::storm
