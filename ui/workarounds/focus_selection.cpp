// Answers: Orca presents a newly focused single-line field with its text and selection,
// and says every object:text-selection-changed besides, against the selection it last
// saw; Qt raises one as Tab selects a field's text and one as leaving unselects it. So
// Orca said "Interaction / selected / Descriptor a text. Interaction selected." on the
// way in and "Text unselected." on every way out.
// Seen on: Orca 43.1 with Qt 6.4.2 (Debian 12); Qt 6.8.2 (Debian 13) raises the same events.
// Can go: once Orca no longer repeats a focused field's selection (tools/check-screen-reader.sh
// hears it), or Qt no longer raises those events. The canaries in
// tests/ui/workarounds/focus_selection_test.cpp fail on a new Orca version and on the day
// Qt stops raising them.
#include "ui/workarounds/focus_selection.h"

#include "ui/workarounds/popup_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace velmora::ui {
namespace {

// Set on a field while it handles the focus entering or leaving it.
constexpr char kTakingFocus[] = "velmoraTakingFocus";

// The mark's name among the application's children, where the update handler, a plain
// function, finds it.
constexpr char kMarkName[] = "velmoraFocusChangeMark";

bool isFocusChange(const QEvent& event)
{
    return event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut;
}

void passOnUnlessHeldBack(QAccessibleEvent* event);

// Marks a field for as long as it handles a focus change: it hands the event on itself,
// marked, and keeps the field from the rest of the delivery. Meanwhile, and only then,
// the update handler that holds the field's selection events back is installed over
// whichever handler was there, and every other event goes on to that one.
class FocusChangeMark final : public QObject {
public:
    explicit FocusChangeMark(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kMarkName)); }

    // Delivers an event with the handler that holds events back installed meanwhile.
    void deliverHoldingBack(QObject& receiver, QEvent* event)
    {
        const bool installedHere = holdBack();
        QCoreApplication::sendEvent(&receiver, event);
        if (installedHere)
            stopHoldingBack();
    }

    // The handler ours was installed over, while ours is installed: null where Qt
    // itself hands events to the platform's bridge.
    QAccessible::UpdateHandler handlerBelow() const { return below_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isFocusChange(*event) || qobject_cast<QLineEdit*>(receiver) == nullptr
            || receiver->property(kTakingFocus).toBool())
            return false;
        const QPointer<QObject> field(receiver);
        field->setProperty(kTakingFocus, true);
        deliverHoldingBack(*field, event);
        if (field)
            field->setProperty(kTakingFocus, QVariant());
        return true;
    }

private:
    // False when a focus change handled already holds back (one field's focus change
    // inside another's), so that ours is never installed over itself.
    bool holdBack()
    {
        if (holding_)
            return false;
        holding_ = true;
        below_ = QAccessible::installUpdateHandler(passOnUnlessHeldBack);
        return true;
    }

    void stopHoldingBack()
    {
        QAccessible::installUpdateHandler(below_);
        below_ = nullptr;
        holding_ = false;
    }

    bool holding_ = false;
    QAccessible::UpdateHandler below_ = nullptr;
};

// Qt calls this, while a field takes or loses the focus, instead of the handler below it
// or the platform's accessibility bridge (AT-SPI, UI Automation).
void passOnUnlessHeldBack(QAccessibleEvent* event)
{
    if (!reachesAssistiveTechnology(*event))
        return;
    const auto* mark = static_cast<const FocusChangeMark*>(
        qApp->findChild<QObject*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly));
    const QAccessible::UpdateHandler below = mark != nullptr ? mark->handlerBelow() : nullptr;
    if (below != nullptr) {
        below(event);
        return;
    }
    // Qt offers no way to its platform bridge but through updateAccessibility with no
    // handler installed. This is reached only for the few other events a field raises
    // while it takes or loses the focus (its caret's move, when selecting moved it).
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnUnlessHeldBack);
}

} // namespace

bool reachesAssistiveTechnology(const QAccessibleEvent& event)
{
    if (reactivatesTheActiveWindow(event))
        return false;
    if (event.type() != QAccessible::TextSelectionChanged)
        return true;
    const QObject* source = event.object();
    return source == nullptr || !source->property(kTakingFocus).toBool();
}

void deliverHoldingBack(QObject& receiver, QEvent* event)
{
    // Found by name: a class without Q_OBJECT is no type findChild may be asked for.
    auto* mark = static_cast<FocusChangeMark*>(
        qApp->findChild<QObject*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly));
    if (mark != nullptr)
        mark->deliverHoldingBack(receiver, event);
    else
        QCoreApplication::sendEvent(&receiver, event);
}

void keepFocusSelectionsFromScreenReaders(QApplication& app)
{
    app.installEventFilter(new FocusChangeMark(&app));
}

} // namespace velmora::ui
