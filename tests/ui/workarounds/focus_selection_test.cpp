// The hold-back of a field's focus selections, through the update handler the program
// installs: a handler installed below it records what gets past. Qt calls an update
// handler only while a platform's accessibility bridge is active, which the offscreen
// platform never is; so each event is handed to whichever handler is installed at the
// moment Qt raises it, as QAccessible::updateAccessibility would.
#include "gui_test_support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora::ui::gui_test {
namespace {

QAccessible::UpdateHandler installedHandler()
{
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    return installed;
}

// Installs itself as the accessibility update handler for as long as it lives, and
// records each event that reaches it. Qt's handler is a plain function, which finds the
// record as the application's child of this name.
class EventRecord final : public QObject {
public:
    EventRecord() : QObject(qApp)
    {
        setObjectName(QLatin1String(kName));
        previous_ = QAccessible::installUpdateHandler(record);
    }
    ~EventRecord() override { QAccessible::installUpdateHandler(previous_); }

    int count(QAccessible::Event type) const
    {
        return static_cast<int>(std::count(events_.begin(), events_.end(), type));
    }
    void clear() { events_.clear(); }

    static bool isInstalled() { return installedHandler() == record; }

private:
    static constexpr char kName[] = "velmoraTestEventRecord";

    static void record(QAccessibleEvent* event)
    {
        if (auto* self = qApp->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            static_cast<EventRecord*>(self)->events_.push_back(event->type());
    }

    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<QAccessible::Event> events_;
};

// Raises the accessibility events of the field's selection and caret changes at the
// moment Qt raises them, right after the field's signals, to the handler installed then.
void raiseFieldEvents(QLineEdit& field)
{
    QObject::connect(&field, &QLineEdit::selectionChanged, &field, [&field] {
        QAccessibleTextSelectionEvent event(&field, field.selectionStart(), field.selectionEnd());
        installedHandler()(&event);
    });
    QObject::connect(&field, &QLineEdit::cursorPositionChanged, &field, [&field](int, int position) {
        QAccessibleTextCursorEvent event(&field, position);
        installedHandler()(&event);
    });
}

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
    QWidget* before = control<QWidget>(window, QString::fromLatin1(GetParam().before));
    ASSERT_TRUE(field && before);
    before->setFocus(Qt::OtherFocusReason);
    field->setCursorPosition(1); // so that selecting on Tab moves the caret to the end
    EventRecord record;
    raiseFieldEvents(*field);

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(field->hasSelectedText()) << "Tab still selects the text a sighted user sees";
    EXPECT_EQ(record.count(QAccessible::TextSelectionChanged), 0) << "the selection Tab made got past";
    EXPECT_EQ(record.count(QAccessible::TextCaretMoved), 1) << "the caret's move as Tab selected did not";
    EXPECT_TRUE(EventRecord::isInstalled()) << "the handler below the program's is not back in place";

    record.clear();
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_GE(record.count(QAccessible::TextSelectionChanged), 1) << "a selection made with Shift+Left did not";

    record.clear();
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), field);
    EXPECT_FALSE(field->hasSelectedText()) << "leaving still unselects it";
    EXPECT_EQ(record.count(QAccessible::TextSelectionChanged), 0) << "the unselecting as Tab left got past";
    EXPECT_TRUE(EventRecord::isInstalled()) << "the handler below the program's is not back in place";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FocusSelection, ::testing::ValuesIn(everyFirstField()), fieldName);

constexpr char kRemove[] =
    "ui/workarounds/focus_selection.* and its install in ui/workarounds/workarounds.cpp can go";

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
