#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace velmora::ui {

// A single-line field as screen readers see it: Qt's own interface for it, but with one
// run of text attributes over the whole text, which names the field's language. Qt
// (QAccessibleLineEdit::attributes, in 6.4 and 6.8 alike) reports an empty run at every
// offset; Orca builds the text's language runs from those and so cuts the last character
// off a field's text when it reads the line.
// Tab into a field: Qt 6.4.2 sends one object:text-selection-changed (offsets 0, 0, as always) and
// no caret move, the caret standing at the end since the text was set; Orca asks for the
// selection, gets the whole text ((0, 15) for "External Events") and says it. Presenting the
// newly focused field, it then reads the line at the caret and splits it into runs of one
// language (script_utilities.py, splitSubstringByLanguage), built from the attribute runs
// (getAllTextAttributesForObject); Orca 43.1 trusts them as given, so its last run ends one
// character before the end. The memo is read whole: its attribute runs are real.
// Qt's QAccessibleLineEdit is not exported and cannot be derived from, so this interface
// carries the rest of it too. Its character boxes are measured from the caret, the middle of
// the field's input-method rectangle, which allows for the field's frame, margins and
// scrolling; Qt's own characterRect does not.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* field);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* field() const;
    bool showsItsText() const;
};

// Puts LineEditAccessible in place of Qt's own; the remove takes it back, for a canary to
// ask Qt's own.
void installLineEditInterface();
void removeLineEditInterface();

} // namespace velmora::ui
