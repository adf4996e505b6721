#pragma once

// What reaches the update handler below the program's, as assistive technology would get it.

#include <QAccessible>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

#include <string>
#include <vector>

namespace velmora::ui::gui_test {

// Installs itself as the accessibility update handler for as long as it lives, and keeps
// each event that reaches it. The program's own handler, while it holds events back, stands
// over this one: what this records is what got past. Qt calls an update handler only while
// a platform's accessibility bridge is active, which the offscreen platform never is: the
// tests hand Qt's events on themselves (raiseAsQtDoes). With Qt 6.8, whose announcements
// go out once accessibility is switched on, it is switched on meanwhile.
class AccessibilityRecord final : public QObject {
    Q_OBJECT

public:
    AccessibilityRecord();
    ~AccessibilityRecord() override;
    AccessibilityRecord(const AccessibilityRecord&) = delete;
    AccessibilityRecord& operator=(const AccessibilityRecord&) = delete;

    // The events of that kind, raised for that object, or for any where it is null.
    int count(QAccessible::Event type, const QObject* source = nullptr) const;
    // The activations (an "active" state change) raised for any of these objects.
    int activationsOf(const std::vector<const QObject*>& sources) const;
    // The messages of the announcements (Qt 6.8 and later), in order.
    std::vector<std::string> announcements() const;
    void clear();

    // Whether it is the installed handler again, nothing left standing over it.
    bool isInstalled() const;

private:
    struct Recorded {
        QAccessible::Event type;
        QPointer<QObject> source;
        bool activation;
        std::string message;
    };

    static void record(QAccessibleEvent* event);

    QAccessible::UpdateHandler previous_ = nullptr;
    bool wasActive_ = false;
    std::vector<Recorded> events_;
};

// Hands the event to whichever update handler is installed now, as
// QAccessible::updateAccessibility does where a platform's bridge is active.
void raiseAsQtDoes(QAccessibleEvent& event);

// Raises the accessibility events of the field's selection and caret changes at the moment
// Qt raises them (QLineEditPrivate's handlers of the same signals), for as long as it lives.
void raiseFieldEventsAsQtDoes(QLineEdit& field);

// Raises the window's activation at the moment Qt raises it, as its platform window
// handles a focus change (QWidgetWindow::event), for the window's widget and for the
// platform window, for as long as the filter lives.
class ActivationsAsQtRaisesThem final : public QObject {
public:
    explicit ActivationsAsQtRaisesThem(QWidget& window);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget& window_;
};

} // namespace velmora::ui::gui_test
