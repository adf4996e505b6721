// The hold-back of a field's focus selections, through the update handler the program
// installs: the shared record, installed below it, keeps what gets past.
#include "accessibility_record.h"
#include "gui_test_support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <utility>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

class FocusSelection : public GuiTest, public ::testing::WithParamInterface<FieldOf> {};

// Tab in selects the text and Tab out unselects it, and neither selection event gets past
// the program's handler; a selection made in the field does, and so does every other event
// raised meanwhile, the caret's move as Tab selects the text among them. Afterwards the
// handler below is the one installed again.
TEST_P(FocusSelection, OnlySelectionsMadeInTheFieldGetPastTheProgramsHandler)
{
    QWidget* window = test_support::openWindowOf(GetParam().window, P2);
    activate(window);
    auto* field = control<QLineEdit>(window, QString::fromLatin1(GetParam().field));
    ASSERT_NE(field, nullptr);
    field->setCursorPosition(1); // so that selecting on Tab moves the caret to the end
    AccessibilityRecord record;
    raiseFieldEventsAsQtDoes(*field);

    ASSERT_EQ(tabIntoField(window, GetParam()), field);
    EXPECT_TRUE(field->hasSelectedText()) << "Tab still selects the text a sighted user sees";
    EXPECT_EQ(record.count(QAccessible::TextSelectionChanged), 0) << "the selection Tab made got past";
    EXPECT_EQ(record.count(QAccessible::TextCaretMoved), 1) << "the caret's move as Tab selected did not";
    EXPECT_TRUE(record.isInstalled()) << "the handler below the program's is not back in place";

    record.clear();
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_GE(record.count(QAccessible::TextSelectionChanged), 1) << "a selection made with Shift+Left did not";

    record.clear();
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), field);
    EXPECT_FALSE(field->hasSelectedText()) << "leaving still unselects it";
    EXPECT_EQ(record.count(QAccessible::TextSelectionChanged), 0) << "the unselecting as Tab left got past";
    EXPECT_TRUE(record.isInstalled()) << "the handler below the program's is not back in place";
}

// The hold-back sends nothing of its own: an application event filter installed after the
// program's sees the field's focus coming and going once each, as Qt delivers it (Qt moves
// a widget's focus by sending the events itself, not from the platform).
TEST_P(FocusSelection, AFieldsFocusChangesReachALaterFilterOnceAsQtSentThem)
{
    QWidget* window = test_support::openWindowOf(GetParam().window, P2);
    activate(window);
    auto* field = control<QLineEdit>(window, QString::fromLatin1(GetParam().field));
    ASSERT_NE(field, nullptr);
    const FocusEventsSeen events(*field);
    ASSERT_EQ(tabIntoField(window, GetParam()), field);
    QTest::keyClick(field, Qt::Key_Tab);
    using Seen = std::pair<QEvent::Type, bool>;
    EXPECT_EQ(events.seen(), (std::vector<Seen>{{QEvent::FocusIn, false}, {QEvent::FocusOut, false}}));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FocusSelection, ::testing::ValuesIn(everyFirstField()), fieldName);

constexpr char kRemove[] = "ui/workarounds/focus_selection.* and its install in ui/workarounds/workarounds.cpp can go";

// What the hold-back answers, on Qt's side: a field's selection changes as Tab selects its
// text and as leaving unselects it, and Qt raises a selection event with each change (in
// QLineEditPrivate::_q_selectionChanged, right after the signal watched here). The focus
// events are handed to the field itself, past the application's event filters, the
// program's among them.
TEST(QtsOwnField, StillChangesItsSelectionAsTabEntersAndLeavesIt)
{
    QLineEdit field(QStringLiteral("External Events"));
    int changes = 0;
    QObject::connect(&field, &QLineEdit::selectionChanged, &field, [&changes] { ++changes; });
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    field.event(&in);
    EXPECT_EQ(changes, 1) << "Qt " << qVersion() << " no longer selects a field's text as Tab enters it: " << kRemove;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    field.event(&out);
    EXPECT_EQ(changes, 2) << "Qt " << qVersion() << " no longer unselects a field as Tab leaves it: " << kRemove;
}

// What Orca makes of a field's selection events is heard, not asked of this machine: the
// screen-reader check (tools/check-screen-reader.sh) says whether a field tabbed into is
// said once, with whichever Orca it runs.

} // namespace
} // namespace velmora::ui::gui_test
