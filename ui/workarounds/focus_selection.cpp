// Answers: Orca presents a newly focused single-line field with its text and selection,
// and says every object:text-selection-changed besides, against the selection it last
// saw; Qt raises one as Tab selects a field's text and one as leaving unselects it. So
// Orca said "Interaction / selected / Descriptor a text. Interaction selected." on the
// way in and "Text unselected." on every way out.
// Seen on: Orca 43.1 with Qt 6.4.2 (Debian 12); Qt 6.8.2 (Debian 13) raises the same events.
// Upstream: none found in GNOME's Orca issues or Qt's bug tracker.
// Version check: none; Qt raises the events in every version tried, and what Orca makes of
// them is heard, not a version's known fact.
// Can go: once Orca no longer repeats a focused field's selection (tools/check-screen-reader.sh
// hears it), or Qt no longer raises those events (the canary
// QtsOwnField.StillChangesItsSelectionAsTabEntersAndLeavesIt in
// tests/ui/workarounds/focus_selection_test.cpp fails that day).
#include "ui/workarounds/focus_selection.h"

#include "ui/accessibility/held_back_events.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace velmora::ui {
namespace {

// Whether the field is about to handle a focus change in which it may change its selection.
// Qt moves the focus in one go (QApplicationPrivate::setFocusWidget): the old field's
// FocusOut, the new one's FocusIn, then QApplication::focusChanged. A popup taking the
// keyboard and giving it back sends the field its focus events outside that, with no
// focusChanged after; a field then keeps its selection as it is, so there is nothing to hold.
bool startsAFocusChangeOfAField(const QObject& receiver, const QEvent& event)
{
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut)
        return false;
    return qobject_cast<const QLineEdit*>(&receiver) != nullptr
           && static_cast<const QFocusEvent&>(event).reason() != Qt::PopupFocusReason;
}

// Holds the selection events of the fields the focus leaves and enters back from the moment
// the first of them is told until Qt has told the application the focus moved. The focus
// events go on untouched.
class FocusSelections final : public QObject, public AccessibilityHold {
public:
    explicit FocusSelections(QApplication& app) : QObject(&app)
    {
        app.installEventFilter(this);
        connect(&app, &QApplication::focusChanged, this, &FocusSelections::release);
    }

    bool holdsBack(const QAccessibleEvent& event) const override
    {
        if (event.type() != QAccessible::TextSelectionChanged || event.object() == nullptr)
            return false;
        return std::any_of(fields_.begin(), fields_.end(),
                           [&event](const QPointer<QObject>& field) { return field == event.object(); });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (startsAFocusChangeOfAField(*receiver, *event))
            hold(*receiver);
        return false;
    }

private:
    void hold(QObject& field)
    {
        if (fields_.isEmpty()) {
            startHolding(*this);
            // Should a focus event ever come without Qt's focusChanged after it, the hold
            // still ends as the event loop next runs.
            QTimer::singleShot(0, this, &FocusSelections::release);
        }
        fields_.append(&field);
    }

    void release()
    {
        if (fields_.isEmpty())
            return;
        fields_.clear();
        stopHolding(*this);
    }

    QList<QPointer<QObject>> fields_;
};

} // namespace

void keepFocusSelectionsFromScreenReaders(QApplication& app)
{
    new FocusSelections(app); // the application's child, freed with it
}

} // namespace velmora::ui
