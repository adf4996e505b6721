// Answers: Qt's own Wayland title bar draws a maximise button whatever the window's
// hints, a compositor may maximise a window or make it full screen by itself (weston's
// desktop shell on Super+Shift+M and Super+Shift+F, its kiosk shell for every window as
// it maps), and either way the compositor sends the state with a size. Qt 6.4.2 (Debian
// 12, weston 10) keeps a fixed-size window at its size and acknowledges the maximised
// state, and weston ends the connection at the next commit: the program exits with
// status 1 and every answer is lost. Qt 6.8.2 (Debian 13, weston 14) survives it, but
// the fixed-size window takes the compositor's size, maximised or full screen, and
// stays there.
// Seen on: Qt 6.4.2 with weston 10.0.1 (Debian 12), Qt 6.8.2 with weston 14 (Debian 13).
// Upstream: none found in Qt's bug tracker for a fixed-size window in a compositor's
// maximised configure.
// Version check: none; every Qt version tried still needs it.
// Can go: once Qt keeps a fixed-size window at its size through a maximise request, and
// the connection too (the canary QtsOwnWaylandWindow.StillFailsAMaximisedFixedSizeWindow
// in tests/ui/wayland/window_state_canary_test.cpp fails that day). Qt's Wayland window
// is known by its class name (isQtsWaylandWindow); the canary
// QtsOwnWaylandWindow.QueuesItsConfiguresOnAnObjectOfThatClass fails the day Qt renames it
// or stops queueing its configures there, and the guard would no longer work.
#include "ui/workarounds/window_state_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace velmora::ui {
namespace {

// Qt's Wayland plugin names its platforms "wayland", "wayland-egl" and so on.
bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

constexpr Qt::WindowStates kRefusedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt's platform windows are not reachable from the program: Qt's Wayland plugin's own
// window object, on which Qt 6.4 queues the compositor's configures, is known by its name.
bool isQtsWaylandWindow(const QObject& object)
{
    return object.inherits("QtWaylandClient::QWaylandWindow");
}

// Why the window is let grow for a while instead of simply being kept at its size: in
// the maximised state weston ends the connection at the first commit whose size is not
// the one it gave ("xdg_surface geometry (713 x 332) does not match the configured
// maximized state"), and Qt 6.4 commits the window's fixed size. Asking to leave the
// state before that commit does not help: weston sends no new configure while the
// surface has never committed the maximised state. So the window's upper size limit is
// lifted before Qt applies what the compositor sent: the moment the window asks for the
// state itself (QWindow announces it synchronously, before the compositor can answer),
// and whenever a configure is about to be applied (Qt 6.4 queues that call on its own
// Wayland window object, where an application event filter sees it first; a configure
// asking nothing is then undone at once). The window commits one frame at the compositor's
// size, asks to leave the state and, back in the normal state, is fixed again at its
// designed size. Full screen asks no such frame: a compositor takes a smaller surface
// there and centres it, so the window keeps (or, as Qt 6.8 grows it, takes back) its
// designed size at once, and asks to leave the state too. A compositor that holds the
// window in the state all the same (weston's kiosk shell answers with full screen again)
// is asked once per stay, not again at every frame; a stay ends when the compositor puts the
// window back in the normal state, so the next maximise or full screen is left again. A window's first configure is
// applied at once, unqueued: a compositor maximising a window as it maps would still end
// the connection under Qt 6.4 (weston's shells do not; its kiosk shell makes the window
// full screen instead). X11 window managers and Windows
// never offer either state for a fixed-size window (no maximise hint, equal minimum and
// maximum size), so there only a request from elsewhere ends here.
class GuardedWindow final : public QObject {
public:
    explicit GuardedWindow(QWidget& window) : QObject(&window), window_(window), designed_(window.size()) {}

    QWidget& window() const { return window_; }

    // The window's own events, and those of its QWindow.
    void handle(const QObject& watched, const QEvent& event)
    {
        if (&watched == watched_ && event.type() == QEvent::WindowStateChange)
            platformStateChanged();
        if (&watched != &window_)
            return;
        switch (event.type()) {
        case QEvent::Show:
            watchRequests();
            break;
        case QEvent::WindowStateChange:
            if (!(window_.windowState() & kRefusedStates))
                askedToLeave_ = false;
            settle();
            break;
        case QEvent::Resize:
            if (!grown_ && window_.size() != designed_)
                settleSoon();
            break;
        case QEvent::Paint:
            if (window_.windowState() & kRefusedStates)
                leaveAfterThisFrame();
            break;
        default:
            break;
        }
    }

    // Something queued on a Wayland window, a configure from the compositor among others,
    // is about to run: a size it brings must not be cut to the fixed one. Any Wayland
    // window's call counts (isQtsWaylandWindow).
    void configureComing()
    {
        if (!window_.isVisible())
            return;
        letGrow();
        settleSoon();
    }

private:
    // The window's QWindow exists from its first showing on.
    void watchRequests()
    {
        QWindow* handle = window_.windowHandle();
        if (watched_ == handle || handle == nullptr)
            return;
        watched_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState requested) {
            if (requested & Qt::WindowMaximized)
                letGrow();
        });
    }

    // The compositor has put the window in a state (Qt tells the QWindow; the widget hears
    // of it only where its own state differs, and a window that left full screen by its own
    // request already counts as normal): back in the normal state, the stay is over.
    void platformStateChanged()
    {
        if (!(watched_->windowStates() & kRefusedStates))
            askedToLeave_ = false;
    }

    void settleSoon()
    {
        QTimer::singleShot(0, this, [this] { settle(); });
    }

    // The state the compositor has applied decides the size: the compositor's in the
    // maximised state, the designed one in any other.
    void settle()
    {
        if (window_.windowState() & Qt::WindowMaximized)
            letGrow();
        else
            fixAgain();
    }

    void letGrow()
    {
        if (grown_)
            return;
        grown_ = true;
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void fixAgain()
    {
        grown_ = false;
        window_.setFixedSize(designed_);
        if (window_.size() != designed_)
            window_.resize(designed_);
    }

    // Asked once the frame painted now has been committed: before that commit, the
    // compositor does not count the state as entered and would ignore the request.
    void leaveAfterThisFrame()
    {
        if (askedToLeave_)
            return;
        askedToLeave_ = true;
        QTimer::singleShot(0, this, [this] {
            if (QWindow* handle = window_.windowHandle())
                handle->setWindowStates(handle->windowStates() & ~kRefusedStates);
        });
    }

    QWidget& window_;
    const QSize designed_;
    QPointer<QWindow> watched_;
    bool grown_ = false;
    bool askedToLeave_ = false;
};

// The one application event filter for every guarded window: it sees the windows' own
// events and the calls queued on Qt's Wayland windows, which no window's own filter would.
class WindowStateGuard final : public QObject {
    Q_OBJECT

public:
    explicit WindowStateGuard(QCoreApplication& app) : QObject(&app) { app.installEventFilter(this); }

    static WindowStateGuard& of(QCoreApplication& app)
    {
        auto* guard = app.findChild<WindowStateGuard*>(QString(), Qt::FindDirectChildrenOnly);
        return guard != nullptr ? *guard : *new WindowStateGuard(app);
    }

    void guard(QWidget& window)
    {
        windows_.erase(std::remove(windows_.begin(), windows_.end(), nullptr), windows_.end());
        windows_.emplace_back(new GuardedWindow(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isWatched(event->type()))
            return false;
        // A copy: what a window does with the event (a resize) may open or close another.
        const std::vector<QPointer<GuardedWindow>> windows = windows_;
        for (const QPointer<GuardedWindow>& each : windows) {
            if (each != nullptr && event->type() == QEvent::MetaCall && isQtsWaylandWindow(*watched))
                each->configureComing();
            else if (each != nullptr)
                each->handle(*watched, *event);
        }
        return false;
    }

private:
    static bool isWatched(QEvent::Type type)
    {
        return type == QEvent::MetaCall || type == QEvent::Show || type == QEvent::WindowStateChange
               || type == QEvent::Resize || type == QEvent::Paint;
    }

    std::vector<QPointer<GuardedWindow>> windows_; // each a child of its window, freed with it
};

} // namespace

void refuseMaximisedAndFullScreen(QWidget& window)
{
    // Only a Wayland compositor acts on the maximise button Qt's own title bar draws
    // there; X11 window managers and Windows offer none for a fixed-size window.
    if (!onWayland())
        return;
    WindowStateGuard::of(*QCoreApplication::instance()).guard(window);
}

} // namespace velmora::ui

#include "window_state_guard.moc"
