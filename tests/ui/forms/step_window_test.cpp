#include "core/banks_english.h"
#include "core/descriptor_banks.h"
#include "golden_descriptors.h"
#include "gui_test_support.h"
#include "window_kinds.h"
#include "ui/forms/window_openers.h"
#include "ui/forms/step_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowKind;

const std::vector<WindowKind> kStepKinds = test_support::windowKindsIn(test_support::WindowRole::Step);

QCheckBox* box(QWidget* window, int row)
{
    return control<QCheckBox>(window, QStringLiteral("CheckBox%1").arg(row));
}

QLineEdit* field(QWidget* window, int row)
{
    return control<QLineEdit>(window, QStringLiteral("Edit%1").arg(row));
}

class StepWindowTest : public GuiTest {
protected:
    QWidget* openStep(Language language, int step) { return openStepWindow(language, step, P2); }
};

class EveryStepWindow : public StepWindowTest, public ::testing::WithParamInterface<WindowKind> {
protected:
    QWidget* openIt() { return openStep(GetParam().language, GetParam().step); }
};

TEST_P(EveryStepWindow, ShowsNineDifferentDescriptorsAlternatingPoles)
{
    const WindowKind& kind = GetParam();
    for (int opening = 0; opening < 5; ++opening) {
        QWidget* window = openIt();
        std::set<int> shown;
        for (int row = 1; row <= 9; ++row) {
            const QString text = field(window, row)->text();
            const test_support::GoldenDescriptor* descriptor = test_support::goldenDescriptorOf(
                kind.language, kind.step, text.toStdString());
            ASSERT_NE(descriptor, nullptr) << "row " << row << " shows " << text.toStdString();
            EXPECT_EQ(descriptor->pole, row % 2 == 1 ? 0 : 1) << "row " << row;
            shown.insert(descriptor->number);
        }
        EXPECT_EQ(shown.size(), 9u);
    }
}

TEST_P(EveryStepWindow, OpensUntickedWithSubmitFocused)
{
    QWidget* window = openIt();
    EXPECT_EQ(window->focusWidget(), control<QWidget>(window, QStringLiteral("Button1")));
    for (int row = 1; row <= 9; ++row)
        EXPECT_FALSE(box(window, row)->isChecked()) << "row " << row;
}

TEST_P(EveryStepWindow, SubmitStoresThePoleOfTheTickedDescriptorsAndClosesTheWindow)
{
    QPointer<QWidget> window = openIt();
    // Rows b, d, f hold second-pole descriptors and row a a first-pole one: three to one.
    for (int row : {1, 2, 4, 6})
        click(window, QStringLiteral("CheckBox%1").arg(row));
    click(window, QStringLiteral("Button1"));
    AInt expected{};
    expected[GetParam().step] = 1;
    EXPECT_EQ(P2, expected);
    settleDeletions();
    EXPECT_TRUE(window.isNull()) << "a submitted window is freed";
}

TEST_P(EveryStepWindow, AScreenReaderHearsEachTickBoxAsItsRowLetterAndDescriptor)
{
    const WindowKind& kind = GetParam();
    QWidget* window = openIt();
    for (int row = 1; row <= 9; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box(window, row));
        ASSERT_NE(reader, nullptr);
        const QString heard = reader->text(QAccessible::Name);
        const test_support::GoldenDescriptor* shown = test_support::goldenDescriptorOf(
            kind.language, kind.step, field(window, row)->text().toStdString());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(heard.startsWith(QLatin1String(test_support::kRowLetters.at(static_cast<std::size_t>(row - 1)))))
            << heard.toStdString();
        EXPECT_TRUE(heard.contains(QString::fromStdString(shown->text).trimmed())) << heard.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AllSteps, EveryStepWindow, ::testing::ValuesIn(kStepKinds), kindName);

TEST_F(StepWindowTest, ReturnOnOpeningSubmitsWithNoTickForTheFirstPole)
{
    P2 = AInt{{1, 1, 1, 1}};
    QPointer<QWidget> window = openStep(Language::English, 3);
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(P2, (AInt{{1, 1, 0, 1}}));
    settleDeletions();
    EXPECT_TRUE(window.isNull());
}

TEST_F(StepWindowTest, EditedTextsDoNotChangeTheScore)
{
    QWidget* window = openStep(Language::English, 2);
    for (int row = 1; row <= 9; ++row)
        field(window, row)->setText(QString::fromUtf8(Unit8::SorN[row % 2 == 1 ? 20 : 1]));
    for (int row : {2, 4, 6})
        box(window, row)->setChecked(true);
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(P2[2], 1);
}

TEST_F(StepWindowTest, TwoWindowsOfOneStepEachScoreTheirOwnTicksAndCloseOnlyThemselves)
{
    QPointer<QWidget> older = openStep(Language::English, 1);
    QPointer<QWidget> newer = openStep(Language::English, 1);

    for (int row : {2, 4, 6})
        box(older, row)->setChecked(true);
    click(older, QStringLiteral("Button1"));
    EXPECT_EQ(P2[1], 1);
    settleDeletions();
    EXPECT_TRUE(older.isNull());
    ASSERT_FALSE(newer.isNull());
    EXPECT_TRUE(newer->isVisible());

    for (int row : {1, 3, 5})
        box(newer, row)->setChecked(true);
    click(newer, QStringLiteral("Button1"));
    EXPECT_EQ(P2[1], 0);
    settleDeletions();
    EXPECT_TRUE(newer.isNull());
}

TEST_F(StepWindowTest, ClosingByTheFrameStoresNothingAndFreesTheWindow)
{
    P2 = AInt{{0, 1, 0, 1}};
    QPointer<QWidget> window = openStep(Language::Spanish, 2);
    for (int row : {1, 3, 5})
        box(window, row)->setChecked(true);
    window->close();
    settleDeletions();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(P2, (AInt{{0, 1, 0, 1}}));
}

} // namespace
} // namespace velmora::ui::gui_test
