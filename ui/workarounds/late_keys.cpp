// Answers: with Orca 43 listening, Qt's AT-SPI bridge holds each key back until the
// accessibility registry has Orca's answer and posts it to the window that first got it
// (QSpiApplicationAdaptor). Alt+F opens the File menu at the press of F, which no one holds
// back; Alt, pressed before, came back 10 to 50 ms later in about one try of four, by then
// handed to the menu opened meanwhile (QWidgetWindow::handleKeyEvent), which closes on Alt
// (QMenu::keyPressEvent). The user heard the menu's first item, then no menu was open.
// Seen on: Qt 6.4.2 with Orca 43.1 (Debian 12). Orca 48.1 (Debian 13) reads the keys from
// the X server itself and registers no key listener the registry waits for, so there the
// registry answers at once and no key comes back after a popup has opened.
// Upstream: none found in Qt's bug tracker or GNOME's Orca issues.
// Version check: none; every Qt version tried hands a window's keys to the open popup.
// Can go: once Qt hands a key posted to a window to that window, popup or not (the canary
// QtsOwnKeyRouting.StillHandsAWindowsLateKeyToTheOpenPopup in
// tests/ui/workarounds/late_keys_test.cpp fails that day); tools/check-screen-reader.sh opens
// the menus by Alt+letter with Orca 43 listening.
#include "ui/workarounds/late_keys.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {
namespace {

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

// While a popup is open the keyboard is its own: every key the platform gives goes to the
// popup's window. A key handed, not by the platform, to another window while one is open
// was pressed before the popup opened.
bool pressedBeforeThePopupOpened(const QObject& receiver, const QEvent& event)
{
    const QWidget* popup = QApplication::activePopupWidget();
    return isKey(event) && !event.spontaneous() && receiver.isWindowType() && popup != nullptr
           && popup->windowHandle() != &receiver;
}

class LateKeys final : public QObject {
public:
    explicit LateKeys(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!pressedBeforeThePopupOpened(*receiver, *event))
            return false;
        // As the window hands on a key when no popup is open: to its focused control. A window
        // that is its own focus object (no widget's) keeps the key as Qt would deliver it.
        QObject* control = static_cast<QWindow*>(receiver)->focusObject();
        if (control == receiver)
            return false;
        if (control != nullptr)
            QCoreApplication::sendEvent(control, event);
        return true;
    }
};

} // namespace

void deliverLateKeysWhereTheyWerePressed(QApplication& app)
{
    app.installEventFilter(new LateKeys(&app));
}

void stopDeliveringLateKeys(QApplication& app)
{
    // By its type: the filter has no meta-object of its own for findChildren to tell it by.
    const QObjectList children = app.children();
    for (QObject* child : children) {
        if (dynamic_cast<LateKeys*>(child) != nullptr)
            delete child; // a deleted object's filter is taken off with it
    }
}

} // namespace velmora::ui
