/*
 * Opens step windows on the record P2 and checks what they show, how the keyboard walks through
 * them and what Button1 writes back. Controls are found by object name, with rows numbered from 1,
 * and a descriptor is recognised by looking up its shown text in the bank of the same language and
 * step. Submitting sets the slot of P2 that carries the step's number and closes the window;
 * closing by the frame leaves P2 alone. A window counts as freed once its QPointer is null, which
 * is checked after processDeletions().
 */
#include "core/banks_english.h"
#include "core/descriptor_banks.h"
#include "gui_test_support.h"
#include "window_openers.h"
#include "step_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

namespace velmora::ui::testing {
namespace {

constexpr const char* kRowLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};

struct StepClass {
    const char* name;
    Language language;
    int step;
};

const StepClass kStepClasses[] = {
    {"TForm3", Language::English, 1},   {"TForm4", Language::English, 2},   {"TForm5", Language::English, 3},
    {"TForm6", Language::English, 4},   {"TForm3esp", Language::Spanish, 1}, {"TForm4esp", Language::Spanish, 2},
    {"TForm5esp", Language::Spanish, 3}, {"TForm6esp", Language::Spanish, 4},
};

QCheckBox* box(QWidget* window, int row)
{
    return control<QCheckBox>(window, QStringLiteral("CheckBox%1").arg(row));
}

QLineEdit* field(QWidget* window, int row)
{
    return control<QLineEdit>(window, QStringLiteral("Edit%1").arg(row));
}

// The descriptor number a shown text stands for, or 0.
int descriptorNumberOf(const QString& text, Language language, int step)
{
    const aStr& bank = descriptorBank(language, step);
    // Numbers start at 1, which leaves 0 free for no match. The comparison is exact, blanks
    // included, and the first of two equal texts would win.
    for (int n = 1; n <= kDescriptorsPerBank; ++n) {
        if (QString::fromUtf8(bank[n].data(), static_cast<qsizetype>(bank[n].size())) == text)
            return n;
    }
    return 0;
}

class StepWindowTest : public GuiTest {
protected:
    QWidget* openStep(Language language, int step) { return openStepWindow(language, step, P2); }
};

TEST_F(StepWindowTest, ShowsNineDifferentDescriptorsAlternatingPoles)
{
    for (const StepClass& c : kStepClasses) {
        SCOPED_TRACE(c.name);
        for (int opening = 0; opening < 5; ++opening) {
            QWidget* window = openStep(c.language, c.step);
            // A new set for each opening, since a descriptor may come back in a later one but not
            // twice in the same nine rows.
            std::set<int> shown;
            for (int row = 1; row <= 9; ++row) {
                const int n = descriptorNumberOf(field(window, row)->text(), c.language, c.step);
                ASSERT_NE(n, 0) << "row " << row << " shows " << field(window, row)->text().toStdString();
                // Odd rows must hold pole 0 and even rows pole 1, so five rows stand for the first
                // pole and four for the second. The assertion above has ended the test if n is 0,
                // so the table is not read with the no-match value.
                EXPECT_EQ(poleTable(c.language, c.step)[n], row % 2 == 1 ? 0 : 1) << "row " << row;
                shown.insert(n);
            }
            EXPECT_EQ(shown.size(), 9u);
            TearDown();
        }
    }
}

TEST_F(StepWindowTest, LayoutCaptionsAndFocusFollowTheDesign)
{
    const QSize clientSizes[] = {{614, 380}, {571, 374}, {609, 389}, {590, 389}};
    const QPoint submitPositions[] = {{208, 304}, {152, 288}, {152, 296}, {152, 296}};
    for (const StepClass& c : kStepClasses) {
        SCOPED_TRACE(c.name);
        QWidget* window = openStep(c.language, c.step);
        const int i = c.step - 1;
        EXPECT_EQ(window->size(), clientSizes[i]);
        const QString caption = c.language == Language::Spanish
                                    ? QStringLiteral("Velmora Personality Analysis (Esp) - Paso %1").arg(c.step)
                                    : QStringLiteral("Velmora Personality Analysis - Step %1").arg(c.step);
        EXPECT_TRUE(window->windowTitle().startsWith(caption)) << window->windowTitle().toStdString();
        auto* submit = control<QPushButton>(window, QStringLiteral("Button1"));
        EXPECT_EQ(submit->text(), QStringLiteral("Submit"));
        EXPECT_EQ(submit->pos(), submitPositions[i]);
        EXPECT_EQ(window->focusWidget(), submit);
        EXPECT_EQ(control<QLabel>(window, QStringLiteral("Label1"))->text(),
                  QStringLiteral("Select the best Five Characteristics that Describe You Best"));
        const int height = c.language == Language::Spanish ? 19 : 24;
        for (int row = 1; row <= 9; ++row) {
            EXPECT_EQ(box(window, row)->text(), QString::fromLatin1(kRowLetters[row - 1]));
            EXPECT_FALSE(box(window, row)->isChecked());
            // Rows are 24 apart in both languages although the Spanish boxes are only 19 high: row
            // 9 starts at 40 + 24 * 8 = 232.
            EXPECT_EQ(box(window, row)->geometry(), QRect(152, 40 + 24 * (row - 1), 97, height));
            EXPECT_EQ(field(window, row)->x(), 264);
        }
        TearDown();
    }
}

TEST_F(StepWindowTest, TabGoesFromSubmitThroughTheTickBoxesToTheFields)
{
    QWidget* window = openStep(Language::English, 4);
    std::vector<std::string> expected{"Button1"};
    for (int row = 1; row <= 9; ++row)
        expected.push_back("CheckBox" + std::to_string(row));
    for (int row = 1; row <= 9; ++row)
        expected.push_back("Edit" + std::to_string(row));
    // The list closes with the starting button to show that the order wraps round: 1 + 9 + 9 + 1
    // makes the 20 entries.
    expected.push_back("Button1");
    EXPECT_EQ(tabOrder(window, QStringLiteral("Button1"), 20), expected);
}

TEST_F(StepWindowTest, EachTickBoxIsNamedAfterItsDescriptorForScreenReaders)
{
    QWidget* window = openStep(Language::Spanish, 1);
    for (int row = 1; row <= 9; ++row) {
        const QString expected =
            QString::fromLatin1(kRowLetters[row - 1]) + QStringLiteral(", ") + field(window, row)->text().trimmed();
        EXPECT_EQ(box(window, row)->accessibleName(), expected);
    }
}

TEST_F(StepWindowTest, SubmitStoresThePoleOfTheTickedDescriptorsAndClosesTheWindow)
{
    for (const StepClass& c : kStepClasses) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> window = openStep(c.language, c.step);
        // Rows b, d, f hold second-pole descriptors and row a a first-pole one: three to one.
        for (int row : {1, 2, 4, 6})
            click(window, QStringLiteral("CheckBox%1").arg(row));
        // Cleared so that what an earlier turn of the loop stored cannot pass for this window's
        // result.
        P2 = AInt{};
        click(window, QStringLiteral("Button1"));
        AInt expected{};
        // Slots count from 1 like the steps, so step 3 expects {0, 0, 1, 0}.
        expected[c.step] = 1;
        EXPECT_EQ(P2, expected);
        processDeletions();
        EXPECT_TRUE(window.isNull()) << "a submitted window is freed";
    }
}

TEST_F(StepWindowTest, EnterOnOpeningSubmitsWithNoTickForTheFirstPole)
{
    // Starting from all ones makes the stored 0 visible in slot 3 and would expose a 0 written to
    // any other slot.
    P2 = AInt{{1, 1, 1, 1}};
    QPointer<QWidget> window = openStep(Language::English, 3);
    QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(P2, (AInt{{1, 1, 0, 1}}));
    processDeletions();
    EXPECT_TRUE(window.isNull());
}

TEST_F(StepWindowTest, EditedTextsDoNotChangeTheScore)
{
    QWidget* window = openStep(Language::English, 2);
    // Each field is overwritten with a text from the bank, yet the expected 1 follows from the
    // descriptors that rows 2, 4 and 6 held at opening, all second-pole: the score must not be
    // read back from the fields.
    for (int row = 1; row <= 9; ++row)
        field(window, row)->setText(QString::fromUtf8(Unit8::SorN[row % 2 == 1 ? 20 : 1].data()));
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
    processDeletions();
    EXPECT_TRUE(older.isNull());
    ASSERT_FALSE(newer.isNull());
    EXPECT_TRUE(newer->isVisible());

    // Both windows write slot 1. The older has left 1 there, so only a count of the newer window's
    // own first-pole ticks turns it to 0.
    for (int row : {1, 3, 5})
        box(newer, row)->setChecked(true);
    click(newer, QStringLiteral("Button1"));
    EXPECT_EQ(P2[1], 0);
    processDeletions();
    EXPECT_TRUE(newer.isNull());
}

TEST_F(StepWindowTest, ClosingByTheFrameStoresNothingAndFreesTheWindow)
{
    P2 = AInt{{0, 1, 0, 1}};
    QPointer<QWidget> window = openStep(Language::Spanish, 2);
    // These first-pole ticks would turn slot 2 from 1 to 0 if closing stored their pole, so the
    // unchanged record shows that it did not.
    for (int row : {1, 3, 5})
        box(window, row)->setChecked(true);
    window->close();
    processDeletions();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(P2, (AInt{{0, 1, 0, 1}}));
}

} // namespace
} // namespace velmora::ui::testing
