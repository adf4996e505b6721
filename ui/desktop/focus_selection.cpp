#include "ui/desktop/focus_selection.h"

#include "ui/desktop/popup_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace velmora::ui {
namespace {

// Set on a field while it handles the focus entering or leaving it.
constexpr char kTakingFocus[] = "velmoraTakingFocus";

bool isFocusChange(const QEvent& event)
{
    return event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut;
}

// Marks a field for as long as it handles a focus change: it hands the event on itself,
// marked, and keeps the field from the rest of the delivery.
class FocusChangeMark final : public QObject {
public:
    explicit FocusChangeMark(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isFocusChange(*event) || qobject_cast<QLineEdit*>(receiver) == nullptr
            || receiver->property(kTakingFocus).toBool())
            return false;
        const QPointer<QObject> field(receiver);
        field->setProperty(kTakingFocus, true);
        QCoreApplication::sendEvent(field, event);
        if (field)
            field->setProperty(kTakingFocus, QVariant());
        return true;
    }
};

// Qt calls this instead of telling the platform's accessibility bridge (AT-SPI, UI
// Automation) itself; the event goes on there unless it is held back.
void passOnUnlessHeldBack(QAccessibleEvent* event)
{
    if (!reachesAssistiveTechnology(*event))
        return;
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

void keepFocusSelectionsFromScreenReaders(QApplication& app)
{
    app.installEventFilter(new FocusChangeMark(&app));
    QAccessible::installUpdateHandler(passOnUnlessHeldBack);
}

} // namespace velmora::ui
