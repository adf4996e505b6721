/*
 * Drives the window with four groups of two options each and checks what Button1 makes of the
 * selection. Options are clicked by group, from 1, and item, from 0; Button1 then writes one value
 * per group to the record P2, 0 for the first option or none and 1 for the second, and opens a
 * TForm7 report on those values. The window stays open, so a selection can be changed and
 * processed again, and each report is caught by wrapping the click in windowOpenedBy().
 */
#include "gui_test_support.h"
#include "window_openers.h"
#include "trait_window.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>

namespace velmora::ui::testing {
namespace {

class TraitWindowTest : public GuiTest {
protected:
    QWidget* openTraits(Language language) { return openTraitWindow(language, P2); }
    static void select(QWidget* window, int group, int item)
    {
        click(window, QStringLiteral("RadioGroup%1Item%2").arg(group).arg(item));
    }
};

struct Selection {
    const char* name;
    std::vector<std::pair<int, int>> picks; // (group, item)
    AInt stored;
};

TEST_F(TraitWindowTest, ProcessStoresEveryGroupAndOpensTheirReport)
{
    // A group without a pick counts as its first option: {3, 1} alone stores {0, 0, 1, 0}. In the
    // last case group 2 is clicked at 0 and then at 1 and stores 1, while group 3 is untouched and
    // stores 0.
    const Selection selections[] = {
        {"nothing selected", {}, AInt{{0, 0, 0, 0}}},
        {"only Feeling", {{3, 1}}, AInt{{0, 0, 1, 0}}},
        {"all second options", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, AInt{{1, 1, 1, 1}}},
        {"mixed, changed mind", {{1, 1}, {2, 0}, {2, 1}, {4, 0}}, AInt{{1, 1, 0, 0}}},
    };
    for (const Language language : {Language::English, Language::Spanish}) {
        for (const Selection& selection : selections) {
            SCOPED_TRACE(selection.name);
            P2 = AInt{{1, 1, 1, 1}}; // earlier answers are all overwritten
            QWidget* window = openTraits(language);
            for (const auto& [group, item] : selection.picks)
                select(window, group, item);
            QWidget* results = windowOpenedBy(QStringLiteral("TForm7"), [&] { click(window, QStringLiteral("Button1")); });
            EXPECT_EQ(P2, selection.stored);
            EXPECT_EQ(memoLines(results), expectedMemo(selection.stored));
            EXPECT_TRUE(window->isVisible()) << "the selection stays open";
            // Run by hand after each selection; googletest runs it once more after the test, so it
            // has to bear repeated calls.
            TearDown();
        }
    }
}

TEST_F(TraitWindowTest, OnlyFeelingReportsFeelingWithTheSJBlocks)
{
    QWidget* window = openTraits(Language::English);
    select(window, 3, 1);
    QWidget* results = windowOpenedBy(QStringLiteral("TForm7"), [&] { click(window, QStringLiteral("Button1")); });
    const std::vector<std::string> lines = memoLines(results);
    // Whole lines are compared, trailing blank included. Group 3 alone is at 1, so groups 2 and 4
    // stand at S and J, which gives the SJ block.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "(F) Feeling "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Temparment Type: SJ: Sensing and Judgemental"), lines.end());
}

TEST_F(TraitWindowTest, EachProcessOpensOneMoreReport)
{
    QWidget* window = openTraits(Language::Spanish);
    select(window, 1, 1);
    QWidget* first = windowOpenedBy(QStringLiteral("TForm7"), [&] { click(window, QStringLiteral("Button1")); });
    select(window, 1, 0);
    QWidget* second = windowOpenedBy(QStringLiteral("TForm7"), [&] { click(window, QStringLiteral("Button1")); });
    // Both reports are read after the second click, so this also shows that the first keeps its
    // own text when the selection changes.
    EXPECT_EQ(memoLines(first)[3], "(I) Introvert ");
    EXPECT_EQ(memoLines(second)[3], "(E) Extrovert ");
}

TEST_F(TraitWindowTest, CaptionsOptionsAndFocusInBothLanguages)
{
    struct Texts {
        Language language;
        std::vector<const char*> options;
        const char* process;
        const char* close;
    };
    const Texts texts[] = {
        {Language::English,
         {"Extrovert", "Introvert", "Sensing", "Intuition", "Thinking", "Feeling", "Judging", "Perceiving"},
         "Process", "Close"},
        {Language::Spanish,
         {"Extrovertido", "Introvertido", "Sensing", "Intuicion", "Pensando", "Sentimiento", "A juzgar",
          "Parcibiendo"},
         "Proceso", "Cerrar"},
    };
    const char* captions[] = {"E/I", "S/N", "T/F", "J/P"};
    const int lefts[] = {56, 168, 272, 376};
    for (const Texts& t : texts) {
        QWidget* window = openTraits(t.language);
        EXPECT_EQ(window->size(), QSize(662, 248));
        EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Special Options")));
        for (int group = 1; group <= 4; ++group) {
            auto* box = control<QGroupBox>(window, QStringLiteral("RadioGroup%1").arg(group));
            EXPECT_EQ(box->title(), QString::fromLatin1(captions[group - 1]));
            EXPECT_EQ(box->geometry(), QRect(lefts[group - 1], 64, 97, 57));
            for (int item = 0; item < 2; ++item) {
                auto* option = control<QRadioButton>(window, QStringLiteral("RadioGroup%1Item%2").arg(group).arg(item));
                // The options lie in pairs, group by group: group 3, item 1 reads index (3 - 1) *
                // 2 + 1 = 5, Feeling in English.
                EXPECT_EQ(option->text(), QString::fromUtf8(t.options[static_cast<std::size_t>((group - 1) * 2 + item)]));
                EXPECT_FALSE(option->isChecked());
            }
        }
        EXPECT_EQ(control<QPushButton>(window, QStringLiteral("Button1"))->text(), QString::fromUtf8(t.process));
        EXPECT_EQ(control<QPushButton>(window, QStringLiteral("Button2"))->text(), QString::fromUtf8(t.close));
        EXPECT_EQ(window->focusWidget(), control<QWidget>(window, QStringLiteral("Button1")));
        TearDown();
    }
}

TEST_F(TraitWindowTest, EveryGroupCanBeAnsweredFromTheKeyboard)
{
    QWidget* window = openTraits(Language::English);
    // Without an active window QApplication::focusWidget() is null and the loop below could not
    // start.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Tab through the window once; in every group, the arrow keys then pick the second option.
    std::set<QString> groupsReached;
    for (int press = 0; press < 12; ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (auto* option = qobject_cast<QRadioButton*>(focused)) {
            const QString group = option->parentWidget()->objectName();
            // insert() reports true just for a new name, so a group met again on a later Tab is
            // not changed a second time.
            if (groupsReached.insert(group).second) {
                // Space checks the option that has the focus, then Down moves focus and check mark
                // to the next one in the group.
                QTest::keyClick(focused, Qt::Key_Space);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
        }
        // The focus is asked for again because Down has moved it away from `focused`.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(groupsReached.size(), 4u);
    auto* traits = qobject_cast<TraitWindow*>(window);
    ASSERT_NE(traits, nullptr);
    for (int group = 1; group <= 4; ++group)
        EXPECT_EQ(traits->itemIndex(group), 1) << "group " << group;
}

TEST_F(TraitWindowTest, CloseClosesItsOwnWindowOnly)
{
    expectClosesOnlyItself([this] { return openTraits(Language::English); }, QStringLiteral("Button2"));
}

} // namespace
} // namespace velmora::ui::testing
