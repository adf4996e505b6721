// The single-line field's accessibility interface, as screen readers use it: its text
// runs, its edits and where its characters stand on the screen.
#include "gui_test_support.h"
#include "ui/workarounds/accessible_line_edit.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>

namespace velmora::ui::gui_test {
namespace {

constexpr char kDescriptor[] = "External Events";

class LineEditInterface : public GuiTest {
protected:
    void SetUp() override
    {
        field_ = new QLineEdit(QString::fromLatin1(kDescriptor)); // a window: TearDown frees it
        field_->resize(120, 21);
        field_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(field_));
        iface_ = QAccessible::queryAccessibleInterface(field_);
        ASSERT_NE(iface_, nullptr);
        ASSERT_NE(iface_->textInterface(), nullptr);
        ASSERT_NE(iface_->editableTextInterface(), nullptr);
    }

    QLineEdit* field_ = nullptr;
    QAccessibleInterface* iface_ = nullptr;
};

// The program answers for its fields itself because Qt's own interface
// (QAccessibleLineEdit::attributes in qtbase's src/widgets/accessible/simplewidgets.cpp)
// answers every offset with an empty run, from which Orca cuts a field's last character.
// Known so for Qt 6.4.2 (Debian 12) and 6.8.2 (Debian 13). This fails on the day Qt
// reports a whole run.
TEST(QtsOwnLineEditInterface, StillAnswersEachOffsetWithAnEmptyAttributeRun)
{
    removeLineEditInterface();
    auto field = std::make_unique<QLineEdit>(QString::fromLatin1(kDescriptor));
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(field.get());
    int start = -1;
    int end = -1;
    const int last = static_cast<int>(field->text().size()) - 1;
    if (qts != nullptr && qts->textInterface() != nullptr)
        qts->textInterface()->attributes(last, &start, &end);
    field.reset(); // its interface leaves Qt's cache with it
    installLineEditInterface();

    ASSERT_NE(qts, nullptr);
    const auto advice = [] {
        return std::string("Qt ") + qVersion()
               + " reports attribute runs of its own now: LineEditAccessible (ui/workarounds/accessible_line_edit.*) "
                 "need no longer copy Qt's interface; keep the language attribute each field names, a run over "
                 "its whole text, on whatever interface remains";
    };
    EXPECT_EQ(start, last) << advice();
    EXPECT_EQ(end, last) << advice();
}

struct Edit {
    const char* what;
    std::function<void(QAccessibleEditableTextInterface&)> apply;
    const char* result;
};

TEST_F(LineEditInterface, EditsChangeExactlyTheRangeAsked)
{
    const std::vector<Edit> edits{
        {"delete the first letter", [](auto& e) { e.deleteText(0, 1); }, "xternal Events"},
        {"delete a middle range", [](auto& e) { e.deleteText(2, 9); }, "ExEvents"},
        {"delete to the end", [](auto& e) { e.deleteText(8, 15); }, "External"},
        {"delete nothing", [](auto& e) { e.deleteText(4, 4); }, "External Events"},
        {"insert at the start", [](auto& e) { e.insertText(0, QStringLiteral("Some ")); }, "Some External Events"},
        {"insert at the end", [](auto& e) { e.insertText(15, QStringLiteral("!")); }, "External Events!"},
        {"replace a word", [](auto& e) { e.replaceText(0, 8, QStringLiteral("Internal")); }, "Internal Events"},
        {"replace with less", [](auto& e) { e.replaceText(9, 15, QStringLiteral("Cues")); }, "External Cues"},
        {"replace with nothing", [](auto& e) { e.replaceText(8, 15, QString()); }, "External"},
        {"replace a middle range", [](auto& e) { e.replaceText(2, 8, QStringLiteral("ACT")); }, "ExACT Events"},
        {"replace one letter", [](auto& e) { e.replaceText(9, 10, QStringLiteral("A")); }, "External Avents"},
        {"replace with more", [](auto& e) { e.replaceText(1, 2, QStringLiteral("XX")); }, "EXXternal Events"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        field_->setText(QString::fromLatin1(kDescriptor));
        edit.apply(*iface_->editableTextInterface());
        EXPECT_EQ(field_->text().toStdString(), edit.result) << "from \"" << kDescriptor << "\"";
        EXPECT_EQ(iface_->text(QAccessible::Value), field_->text());
    }
}

// Each character's box, wherever the caret stands: measured from the caret, a character
// left of it must come out where it does with the caret right before it.
TEST_F(LineEditInterface, EachCharactersBoxIsTheSameWhereverTheCaretStands)
{
    QAccessibleTextInterface& text = *iface_->textInterface();
    const int length = text.characterCount();
    const QFontMetrics metrics(field_->font());
    std::vector<QRect> atItsOwnCaret;
    for (int offset = 0; offset < length; ++offset) {
        field_->setCursorPosition(offset);
        const QRect box = text.characterRect(offset);
        EXPECT_EQ(box.width(), metrics.horizontalAdvance(field_->text().at(offset))) << "at " << offset;
        atItsOwnCaret.push_back(box);
    }
    for (const int caret : {0, 5, length}) {
        field_->setCursorPosition(caret);
        for (int offset = 0; offset < length; ++offset) {
            const QRect box = text.characterRect(offset);
            // Kerning and rounding move a box by a pixel at most.
            EXPECT_LE(std::abs(box.left() - atItsOwnCaret[offset].left()), 1)
                << "character " << offset << " with the caret at " << caret;
            EXPECT_EQ(box.top(), atItsOwnCaret[offset].top());
            EXPECT_EQ(box.size(), atItsOwnCaret[offset].size());
        }
    }
    EXPECT_TRUE(text.characterRect(length).isNull()) << "no character past the end";
    EXPECT_TRUE(text.characterRect(-1).isNull());
}

// Where the field itself puts each character: Qt's hit test (QLineEdit::cursorPositionAt)
// takes a point in a character's left half to the caret before it, in its right half to
// the caret after it. Asked with the caret at the end, so every box is measured leftwards.
TEST_F(LineEditInterface, EachCharactersBoxIsWhereTheFieldDrawsIt)
{
    QAccessibleTextInterface& text = *iface_->textInterface();
    field_->setCursorPosition(text.characterCount());
    for (int offset = 0; offset < text.characterCount(); ++offset) {
        const QRect box = text.characterRect(offset);
        const int y = box.center().y();
        EXPECT_EQ(text.offsetAtPoint(QPoint(box.left() + box.width() / 4, y)), offset) << "at " << offset;
        if (box.width() >= 6) { // a narrow letter has no pixel a quarter in from its right edge
            EXPECT_EQ(text.offsetAtPoint(QPoint(box.right() - box.width() / 4, y)), offset + 1) << "at " << offset;
        }
    }
}

} // namespace
} // namespace velmora::ui::gui_test
