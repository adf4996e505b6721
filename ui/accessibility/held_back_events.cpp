#include "ui/accessibility/held_back_events.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace velmora::ui {
namespace {

void passOnUnlessHeldBack(QAccessibleEvent* event);

// The holds in place and the handler below the program's, as the application's child:
// Qt's update handler is a plain function, which finds it there by its type.
class HeldBackEvents final : public QObject {
    Q_OBJECT

public:
    explicit HeldBackEvents(QCoreApplication& app) : QObject(&app) {}

    static HeldBackEvents* find()
    {
        QCoreApplication* app = QCoreApplication::instance();
        return app != nullptr ? app->findChild<HeldBackEvents*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    static HeldBackEvents& of(QCoreApplication& app)
    {
        HeldBackEvents* held = find();
        return held != nullptr ? *held : *new HeldBackEvents(app);
    }

    void start(const AccessibilityHold& hold)
    {
        if (holds_.contains(&hold))
            return;
        holds_.append(&hold);
        if (holds_.size() == 1)
            below_ = QAccessible::installUpdateHandler(passOnUnlessHeldBack);
    }

    void stop(const AccessibilityHold& hold)
    {
        if (!holds_.removeOne(&hold) || !holds_.isEmpty())
            return;
        QAccessible::installUpdateHandler(below_);
        below_ = nullptr;
    }

    bool holdsBack(const QAccessibleEvent& event) const
    {
        return std::any_of(holds_.begin(), holds_.end(),
                           [&event](const AccessibilityHold* hold) { return hold->holdsBack(event); });
    }

    // Null where Qt itself hands events to the platform's bridge.
    QAccessible::UpdateHandler below() const { return below_; }

private:
    QList<const AccessibilityHold*> holds_;
    QAccessible::UpdateHandler below_ = nullptr;
};

// Qt calls this, while a hold is in place, instead of the handler below it or the
// platform's accessibility bridge.
void passOnUnlessHeldBack(QAccessibleEvent* event)
{
    const HeldBackEvents* held = HeldBackEvents::find();
    if (held != nullptr && held->holdsBack(*event))
        return;
    const QAccessible::UpdateHandler below = held != nullptr ? held->below() : nullptr;
    if (below != nullptr) {
        below(event);
        return;
    }
    // Qt offers no way to its platform bridge but through updateAccessibility with no
    // handler installed. This is reached only for the few other events raised while a
    // hold is in place (a field's caret moving as Tab selects its text).
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnUnlessHeldBack);
}

} // namespace

void startHolding(const AccessibilityHold& hold)
{
    HeldBackEvents::of(*QCoreApplication::instance()).start(hold);
}

void stopHolding(const AccessibilityHold& hold)
{
    if (HeldBackEvents* held = HeldBackEvents::find())
        held->stop(hold);
}

} // namespace velmora::ui

#include "held_back_events.moc"
