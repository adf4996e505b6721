#include "ui/workarounds/description_on_return.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <optional>

namespace velmora::ui {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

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
        const QString description = window_.accessibleDescription();
        // The first activation is the window's opening, where the screen reader reads it.
        const bool changed = heard_.has_value() && *heard_ != description;
        heard_ = description;
        if (!changed || description.isEmpty())
            return;
        // After the activation's own events: the screen reader presents the window and its
        // focused control first, and the announcement follows them.
        QTimer::singleShot(0, this, [window = QPointer<QWidget>(&window_), description] {
            if (!window || !window->isActiveWindow())
                return;
            QAccessibleAnnouncementEvent announcement(window, description);
            QAccessible::updateAccessibility(&announcement);
        });
    }

    QWidget& window_;
    std::optional<QString> heard_; // the description as of the last activation
};

} // namespace

void announceChangedDescriptionOnReturn(QWidget& window)
{
    new DescriptionOnReturn(window);
}

#else

// Qt before 6.8 has no announcements; Orca 43, with which it ships, reads the description.
void announceChangedDescriptionOnReturn(QWidget&) {}

#endif

} // namespace velmora::ui
