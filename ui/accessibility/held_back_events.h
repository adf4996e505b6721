#pragma once

class QAccessibleEvent;

namespace velmora::ui {

// Which accessibility events are to be kept from assistive technology while it is in place.
class AccessibilityHold {
public:
    virtual bool holdsBack(const QAccessibleEvent& event) const = 0;

protected:
    AccessibilityHold() = default;
    ~AccessibilityHold() = default;
    AccessibilityHold(const AccessibilityHold&) = default;
    AccessibilityHold& operator=(const AccessibilityHold&) = default;
};

// Puts a hold in place, or takes it back. While any is in place, the program's update
// handler stands over whichever one was installed before (none where Qt hands events to
// the platform's bridge, AT-SPI or UI Automation, itself): an event a hold keeps back goes
// nowhere, every other goes on as before. With the last hold taken back, the handler
// below is the installed one again. Holds in place at once (a field's focus change inside
// its window's) share the one handler.
void startHolding(const AccessibilityHold& hold);
void stopHolding(const AccessibilityHold& hold);

} // namespace velmora::ui
