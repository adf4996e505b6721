#include "gui_test_support.h"
#include "ui/forms/window_openers.h"
#include "ui/forms/trait_window.h"

#include <QRadioButton>
#include <QTest>

#include <set>
#include <tuple>

namespace velmora::ui::gui_test {
namespace {

class TraitWindowTest : public GuiTest {
protected:
    QWidget* openTraits(Language language) { return openTraitWindow(language, P2); }
    // The report opens in the English results window from either language's selection.
    static QString resultsWindow() { return windowClass(WindowRole::Results, Language::English); }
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

void PrintTo(const Selection& selection, std::ostream* out)
{
    *out << selection.name;
}

const Selection kSelections[] = {
    {"nothing selected", {}, AInt{{0, 0, 0, 0}}},
    {"only Feeling", {{3, 1}}, AInt{{0, 0, 1, 0}}},
    {"all second options", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, AInt{{1, 1, 1, 1}}},
    {"mixed, changed mind", {{1, 1}, {2, 0}, {2, 1}, {4, 0}}, AInt{{1, 1, 0, 0}}},
};

class TraitSelection : public TraitWindowTest, public ::testing::WithParamInterface<std::tuple<Language, Selection>> {};

TEST_P(TraitSelection, ProcessStoresEveryGroupAndOpensTheirReport)
{
    const auto& [language, selection] = GetParam();
    P2 = AInt{{1, 1, 1, 1}}; // earlier answers are all overwritten
    QWidget* window = openTraits(language);
    for (const auto& [group, item] : selection.picks)
        select(window, group, item);
    QWidget* results = windowOpenedBy(resultsWindow(), [&] { click(window, QStringLiteral("Button1")); });
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(P2, selection.stored);
    EXPECT_EQ(memoOpening(*results), expectedMemoOpening(selection.stored));
    EXPECT_TRUE(window->isVisible()) << "the selection stays open";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TraitSelection,
                         ::testing::Combine(::testing::Values(Language::English, Language::Spanish),
                                            ::testing::ValuesIn(kSelections)));

TEST_F(TraitWindowTest, EachProcessOpensOneMoreReport)
{
    QWidget* window = openTraits(Language::Spanish);
    select(window, 1, 1);
    QWidget* first = windowOpenedBy(resultsWindow(), [&] { click(window, QStringLiteral("Button1")); });
    select(window, 1, 0);
    QWidget* second = windowOpenedBy(resultsWindow(), [&] { click(window, QStringLiteral("Button1")); });
    EXPECT_EQ(memoLines(*first).value(3), QStringLiteral("(I) Introvert "));
    EXPECT_EQ(memoLines(*second).value(3), QStringLiteral("(E) Extrovert "));
}

TEST_F(TraitWindowTest, OpensWithNoOptionSelected)
{
    QWidget* window = openTraits(Language::Spanish);
    const QList<QRadioButton*> options = window->findChildren<QRadioButton*>();
    EXPECT_EQ(options.size(), 8);
    for (const QRadioButton* option : options)
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
}

TEST_F(TraitWindowTest, EveryGroupCanBeAnsweredFromTheKeyboard)
{
    QWidget* window = openTraits(Language::English);
    activate(window);

    // Tab through the window once; in every group, the arrow keys then pick the second option.
    std::set<QString> groupsReached;
    for (int press = 0; press < 12; ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (auto* option = qobject_cast<QRadioButton*>(focused)) {
            const QString group = option->parentWidget()->objectName();
            if (groupsReached.insert(group).second) {
                QTest::keyClick(focused, Qt::Key_Space);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
        }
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
} // namespace velmora::ui::gui_test
