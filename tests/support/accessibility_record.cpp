#include "accessibility_record.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velmora::ui::gui_test {
namespace {

QAccessible::UpdateHandler installedHandler()
{
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    return installed;
}

// Qt's handler is a plain function, which finds the record among the application's
// children by its type.
AccessibilityRecord* theRecord()
{
    return QCoreApplication::instance()->findChild<AccessibilityRecord*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

AccessibilityRecord::AccessibilityRecord() : QObject(QCoreApplication::instance())
{
    wasActive_ = QAccessible::isActive();
    QAccessible::setActive(true);
    previous_ = QAccessible::installUpdateHandler(record);
}

AccessibilityRecord::~AccessibilityRecord()
{
    QAccessible::installUpdateHandler(previous_);
    QAccessible::setActive(wasActive_);
}

void AccessibilityRecord::record(QAccessibleEvent* event)
{
    AccessibilityRecord* self = theRecord();
    if (self == nullptr)
        return;
    const bool activation = event->type() == QAccessible::StateChanged
                            && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active;
    std::string message;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) // announcements came with Qt 6.8
    if (event->type() == QAccessible::Announcement)
        message = static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString();
#endif
    self->events_.push_back({event->type(), event->object(), activation, message});
}

int AccessibilityRecord::count(QAccessible::Event type, const QObject* source) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Recorded& event) {
        return event.type == type && (source == nullptr || event.source == source);
    }));
}

int AccessibilityRecord::activationsOf(const std::vector<const QObject*>& sources) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const Recorded& event) {
        return event.activation && std::find(sources.begin(), sources.end(), event.source.data()) != sources.end();
    }));
}

std::vector<std::string> AccessibilityRecord::announcements() const
{
    std::vector<std::string> messages;
    for (const Recorded& event : events_) {
        if (!event.message.empty())
            messages.push_back(event.message);
    }
    return messages;
}

void AccessibilityRecord::clear()
{
    events_.clear();
}

bool AccessibilityRecord::isInstalled() const
{
    return installedHandler() == record;
}

void raiseAsQtDoes(QAccessibleEvent& event)
{
    if (const QAccessible::UpdateHandler installed = installedHandler())
        installed(&event);
}

void raiseFieldEventsAsQtDoes(QLineEdit& field)
{
    QObject::connect(&field, &QLineEdit::selectionChanged, &field, [&field] {
        QAccessibleTextSelectionEvent event(&field, field.selectionStart(), field.selectionEnd());
        raiseAsQtDoes(event);
    });
    QObject::connect(&field, &QLineEdit::cursorPositionChanged, &field, [&field](int, int position) {
        QAccessibleTextCursorEvent event(&field, position);
        raiseAsQtDoes(event);
    });
}

ActivationsAsQtRaisesThem::ActivationsAsQtRaisesThem(QWidget& window) : QObject(&window), window_(window)
{
    window.windowHandle()->installEventFilter(this);
}

// The window's own filter, after the application's: what Qt raises next, in
// QWidgetWindow::event, is raised here.
bool ActivationsAsQtRaisesThem::eventFilter(QObject* receiver, QEvent* event)
{
    if (receiver == window_.windowHandle() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        QAccessible::State active;
        active.active = true;
        QAccessibleStateChangeEvent forWidget(&window_, active);
        raiseAsQtDoes(forWidget);
        QAccessibleStateChangeEvent forWindow(receiver, active);
        raiseAsQtDoes(forWindow);
    }
    return false;
}

} // namespace velmora::ui::gui_test
