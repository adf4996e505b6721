// Answers: Orca 48 (Debian 13) clears its idea of the focus when a window of the program
// is deactivated and presents the next window activated with nothing to compare, so it
// drops that window's description: the main window's new guidance after a step was never
// heard (what the header says at length).
// Seen on: Orca 48 with Qt 6.8.2 (Debian 13); Orca 43.1 with Qt 6.4.2 (Debian 12) reads the
// description itself.
// Upstream: none found in GNOME's Orca issues.
// Version check: QT_VERSION_CHECK(6, 8, 0) in description_on_return.h: Qt announces only
// from 6.8 on, and before it Orca 43 needs nothing.
// Can go: when Orca keeps a returning window's description; heard by
// tools/check-screen-reader.sh with Orca 48 (no test of this machine can ask Orca).
// DescriptionOnReturn.ComingBackFromAStepAnnouncesTheNewGuidanceOnce in
// tests/ui/workarounds/description_on_return_test.cpp fails should the announcement stop.
#include "ui/workarounds/description_on_return.h"

#include <QAccessible>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace velmora::ui {

#ifdef VELMORA_ANNOUNCES_CHANGED_DESCRIPTION

namespace {

class DescriptionOnReturn final : public QObject {
public:
    explicit DescriptionOnReturn(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::ActivationChange && window_.isActiveWindow())
            becameActive();
        return false;
    }

private:
    void becameActive()
    {
        // The first activation is the window's opening, where the screen reader reads it.
        if (!heard_) {
            heard_ = window_.accessibleDescription();
            return;
        }
        if (*heard_ == window_.accessibleDescription() || announcing_)
            return;
        // After the activation's own events: the screen reader presents the window and its
        // focused control first, and the announcement follows them.
        announcing_ = true;
        QTimer::singleShot(0, this, [this] {
            announcing_ = false;
            announceIfStillActive();
        });
    }

    // A window that lost the keyboard again meanwhile says it at its next activation.
    void announceIfStillActive()
    {
        const QString description = window_.accessibleDescription();
        if (!window_.isActiveWindow() || description == *heard_)
            return;
        heard_ = description;
        if (description.isEmpty())
            return;
        QAccessibleAnnouncementEvent announcement(&window_, description);
        QAccessible::updateAccessibility(&announcement);
    }

    QWidget& window_;
    std::optional<QString> heard_; // the description as last read or announced
    bool announcing_ = false;
};

} // namespace

void announceChangedDescriptionOnReturn(QWidget& window)
{
    new DescriptionOnReturn(window);
}

#else

void announceChangedDescriptionOnReturn(QWidget&) {}

#endif

} // namespace velmora::ui
