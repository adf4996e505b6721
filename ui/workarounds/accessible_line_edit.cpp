// Answers: Qt's own accessible interface of a QLineEdit (QAccessibleLineEdit::attributes,
// qtbase's src/widgets/accessible/simplewidgets.cpp) answers every offset with an empty
// attribute run from that offset to itself; Orca builds a line's language runs from them
// and, reading a field as the focus enters it, cuts its last character off.
// Seen on: Qt 6.4.2 (Debian 12) and 6.8.2 (Debian 13), with Orca 43.1.
// Upstream: none found in Qt's bug tracker.
// Version check: none; both Qt versions tried still answer so. Where one no longer does,
// its install in workarounds.cpp goes under QT_VERSION < QT_VERSION_CHECK of that version.
// Can go: once Qt reports real runs (the canary
// QtsOwnLineEditInterface.StillAnswersEachOffsetWithAnEmptyAttributeRun in
// tests/ui/workarounds/accessible_line_edit_test.cpp fails that day), all but the
// language attribute: that names the field's language for the voice, and stays.
#include "ui/workarounds/accessible_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>

namespace velmora::ui {

LineEditAccessible::LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::field() const
{
    return static_cast<QLineEdit*>(widget());
}

bool LineEditAccessible::showsItsText() const
{
    // A password field's text is never handed out.
    return field()->echoMode() == QLineEdit::Normal;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && showsItsText() && !field()->text().isEmpty())
        return field()->text();
    QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = field()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value)
        field()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = field()->isReadOnly();
    state.passwordEdit = !showsItsText();
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int LineEditAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || !showsItsText())
        return QString();
    return field()->text().mid(startOffset, endOffset - startOffset);
}

// -2 stands for the caret, as in Qt's own text interfaces.
QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    if (!showsItsText()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                      startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const
{
    if (!showsItsText()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                     startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    if (!showsItsText()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundaryType, startOffset,
                                                  endOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size() || !showsItsText())
        return QRect();
    // Measured from the caret, whose place already allows for margins and scrolling. The
    // field's input-method rectangle stands a few pixels either side of the caret.
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.left() + caret.width() / 2;
    const QFontMetrics metrics(field()->font());
    const int caretIndex = field()->cursorPosition();
    const int x = offset >= caretIndex ? caretX + metrics.horizontalAdvance(text.mid(caretIndex, offset - caretIndex))
                                       : caretX - metrics.horizontalAdvance(text.mid(offset, caretIndex - offset));
    const QRect character(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return character.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A field has one font and no formatting: its whole text is one run, in the language of
    // its window (Orca picks the voice for a text by its runs' "language").
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QStringLiteral("language:%1;").arg(field()->locale().bcp47Name());
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    field()->setText(field()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

namespace {

QAccessibleInterface* lineEditInterface(const QString& className, QObject* object)
{
    return className == QLatin1String("QLineEdit") ? new LineEditAccessible(static_cast<QLineEdit*>(object)) : nullptr;
}

} // namespace

void installLineEditInterface()
{
    QAccessible::installFactory(lineEditInterface);
}

void removeLineEditInterface()
{
    QAccessible::removeFactory(lineEditInterface);
}

} // namespace velmora::ui
