// What assistive technology is told, asked in-process through QAccessible as a screen
// reader asks over AT-SPI or UI Automation.
#include "gui_test_support.h"
#include "window_kinds.h"
#include "window_oracle.h"
#include "ui/forms/window_openers.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

namespace velmora::ui::gui_test {
namespace {

using test_support::WindowKind;
using test_support::WindowRole;

// What a window tells a user on opening, besides its caption: what it is for.
QString expectedPurpose(const WindowKind& kind, const AInt& record)
{
    if (kind.role == WindowRole::Results)
        return test_support::expectedResultsPurpose(record);
    for (const test_support::ExpectedSpeech& expected : test_support::expectedSpeech(kind)) {
        if (expected.control.empty())
            return QString::fromStdString(expected.description);
    }
    ADD_FAILURE() << kind.className << " has no designed purpose";
    return {};
}

// The accessible name the design gives a control that does not show it.
QString designedName(const WindowKind& kind, const std::string& controlName)
{
    for (const test_support::ExpectedSpeech& expected : test_support::expectedSpeech(kind)) {
        if (expected.control == controlName)
            return QString::fromStdString(expected.name);
    }
    ADD_FAILURE() << kind.className << " has no designed accessible name for " << controlName;
    return {};
}

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

class EveryWindow : public GuiTest, public ::testing::WithParamInterface<WindowKind> {};

TEST_P(EveryWindow, IsAWindowNamedByItsCaptionAndDescribedByWhatItIsFor)
{
    storePole(P2, 2, 1); // a results window's purpose follows the answers
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    QAccessibleInterface* iface = accessible(window);
    ASSERT_NE(iface, nullptr);

    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), test_support::expectedCaption(GetParam()));
    EXPECT_EQ(iface->text(QAccessible::Description), expectedPurpose(GetParam(), P2));
}

TEST_P(EveryWindow, NamesAndDescribesItsControlsInItsLanguage)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    for (const test_support::ExpectedSpeech& expected : test_support::expectedSpeech(GetParam())) {
        if (expected.control.empty())
            continue;
        SCOPED_TRACE(expected.control);
        QAccessibleInterface* iface = accessible(control<QWidget>(window, QString::fromStdString(expected.control)));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), expected.name);
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), expected.description);
    }
}

// Every control carries its window's language, and a field hands it to screen readers
// with its text, where Orca picks its voice.
TEST_P(EveryWindow, EveryControlCarriesTheLanguageOfItsWindow)
{
    QWidget* window = test_support::openWindowOf(GetParam(), P2);
    const QString tag = QString::fromStdString(test_support::expectedLanguageTag(GetParam()));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets)
        EXPECT_EQ(widget->locale().bcp47Name().toStdString(), tag.toStdString()) << widget->objectName().toStdString();

    const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
    for (QLineEdit* field : fields) {
        QAccessibleInterface* iface = accessible(field);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(iface->textInterface(), nullptr);
        int start = -1;
        int end = -1;
        const QString attributes = iface->textInterface()->attributes(0, &start, &end);
        EXPECT_TRUE(attributes.split(QLatin1Char(';')).contains(QStringLiteral("language:") + tag))
            << field->objectName().toStdString() << ": " << attributes.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EveryWindow, ::testing::ValuesIn(test_support::everyWindowKind()), kindName);

class MainWindowForScreenReaders : public GuiTest, public ::testing::WithParamInterface<Language> {};

// Screen readers read a window's description when it becomes active again, so the user
// hears the new guidance on coming back from the step. (The main window tests check which
// guidance each command gives.)
TEST_P(MainWindowForScreenReaders, ANewGuidanceBecomesTheWindowsDescription)
{
    QWidget* window = openMainWindow(GetParam(), P2);
    const QString opening = accessible(window)->text(QAccessible::Description);
    click(window, QStringLiteral("Button2"));
    const QString guidance = control<QLineEdit>(window, QStringLiteral("Edit1"))->text();
    const WindowKind& kind = test_support::windowKind(WindowRole::Main, GetParam());
    EXPECT_EQ(guidance.toStdString(), test_support::expectedStatusAfter(GetParam(), "Button2"));
    EXPECT_NE(accessible(window)->text(QAccessible::Description), opening);
    EXPECT_EQ(accessible(window)->text(QAccessible::Description).toStdString(),
              test_support::expectedMainWindowDescription(kind, guidance.toStdString()));
}

// The heading ("Welcome", "Beinvenida") is a label, never focused: the window says it.
TEST_P(MainWindowForScreenReaders, SaysItsHeadingAsItOpens)
{
    QWidget* window = openMainWindow(GetParam(), P2);
    const WindowKind& kind = test_support::windowKind(WindowRole::Main, GetParam());
    EXPECT_TRUE(accessible(window)->text(QAccessible::Description).startsWith(textDesignedFor(kind, "Label1")))
        << accessible(window)->text(QAccessible::Description).toStdString();
}

TEST_P(MainWindowForScreenReaders, F10OpensTheFirstMenuAndEscapeClosesIt)
{
    auto* window = qobject_cast<QMainWindow*>(openMainWindow(GetParam(), P2));
    ASSERT_NE(window, nullptr);
    activate(window);
    auto* firstMenu = control<QMenu>(window, QStringLiteral("File1"));
    ASSERT_NE(firstMenu, nullptr);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(window->menuBar()->activeAction(), firstMenu->menuAction());
    EXPECT_TRUE(firstMenu->isVisible());

    QTest::keyClick(firstMenu, Qt::Key_Escape);
    EXPECT_FALSE(firstMenu->isVisible());
    // As after Alt: the menu bar keeps the keyboard until a second Escape gives it back.
    EXPECT_EQ(QApplication::focusWidget(), window->menuBar());
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(window, QStringLiteral("Button1")))
        << "the focus is back where it was";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MainWindowForScreenReaders,
                         ::testing::Values(Language::English, Language::Spanish), languageName);

class TraitGroups : public GuiTest, public ::testing::WithParamInterface<Language> {};

// Orca says a group's name on entering it but not its description: the name carries the
// caption and both poles, "E/I: Extrovert or Introvert", "E/I: Extrovertido o Introvertido".
TEST_P(TraitGroups, EachGroupIsNamedByItsCaptionAndItsTwoPoles)
{
    QWidget* window = openTraitWindow(GetParam(), P2);
    const WindowKind& kind = test_support::windowKind(WindowRole::Trait, GetParam());
    for (int group = 1; group <= 4; ++group) {
        SCOPED_TRACE(group);
        const std::string name = "RadioGroup" + std::to_string(group);
        auto* box = control<QGroupBox>(window, QString::fromStdString(name));
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* groupIface = accessible(box);
        ASSERT_NE(groupIface, nullptr);
        EXPECT_EQ(groupIface->role(), QAccessible::Grouping);
        const QString groupName = groupIface->text(QAccessible::Name);
        EXPECT_EQ(groupName, designedName(kind, name));
        for (const char* option : {"Item0", "Item1"})
            EXPECT_TRUE(groupName.contains(textDesignedFor(kind, name + option))) << groupName.toStdString();
        EXPECT_TRUE(groupName.startsWith(textDesignedFor(kind, name))) << "the caption comes first";
        EXPECT_TRUE(groupIface->text(QAccessible::Description).isEmpty()) << "the poles are not said twice";

        for (QRadioButton* option : box->findChildren<QRadioButton*>()) {
            QAccessibleInterface* optionIface = accessible(option);
            ASSERT_NE(optionIface, nullptr);
            EXPECT_EQ(optionIface->role(), QAccessible::RadioButton);
            EXPECT_EQ(optionIface->text(QAccessible::Name), option->text());
            EXPECT_TRUE(optionIface->relations(QAccessible::Label).isEmpty())
                << "the group holds its options but does not also label them";
        }
    }
}

TEST_P(TraitGroups, AnOptionIsChosenAndReportedThroughItsToggleAction)
{
    QWidget* window = openTraitWindow(GetParam(), P2);
    auto* option = control<QRadioButton>(window, QStringLiteral("RadioGroup3Item1"));
    ASSERT_NE(option, nullptr);
    QAccessibleInterface* iface = accessible(option);
    ASSERT_NE(iface, nullptr);
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(option->isChecked());
    EXPECT_TRUE(iface->state().checked);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TraitGroups, ::testing::Values(Language::English, Language::Spanish),
                         languageName);

class SingleLineField : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

TEST_P(SingleLineField, TabbedIntoItHandsOutItsWholeTextSelectedInOneRun)
{
    QWidget* window = test_support::openWindowOf(GetParam().window, P2);
    activate(window);
    control<QWidget>(window, QString::fromLatin1(GetParam().before))->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* field = control<QLineEdit>(window, QString::fromLatin1(GetParam().field));
    ASSERT_EQ(QApplication::focusWidget(), field);

    QAccessibleInterface* iface = accessible(field);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = field->text();
    const int length = static_cast<int>(whole.size());
    ASSERT_GT(length, 1);

    EXPECT_EQ(iface->text(QAccessible::Value), whole);
    EXPECT_EQ(text->characterCount(), length);
    EXPECT_EQ(text->text(0, length), whole);
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(length - 1, QAccessible::LineBoundary, &start, &end), whole);

    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, length);
    EXPECT_EQ(text->cursorPosition(), length);

    // Screen readers build the text's language runs from these; an empty run at the last
    // character had them drop it.
    for (int offset = 0; offset < length; ++offset) {
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << "at " << offset;
        EXPECT_EQ(end, length) << "at " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SingleLineField, ::testing::ValuesIn(everyFirstField()), fieldName);

} // namespace
} // namespace velmora::ui::gui_test
