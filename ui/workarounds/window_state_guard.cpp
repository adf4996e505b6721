// Answers: Qt's own Wayland title bar draws a maximise button whatever the window's
// hints, a compositor may maximise a window or make it full screen by itself (weston's
// desktop shell on Super+Shift+M and Super+Shift+F, its kiosk shell for every window as
// it maps), and either way the compositor sends the state with a size. Qt 6.4.2 (Debian
// 12, weston 10) keeps a fixed-size window at its size and acknowledges the maximised
// state, and weston ends the connection at the next commit: the program exits with
// status 1 and every answer is lost. Qt 6.8.2 (Debian 13, weston 14) survives it, but
// the fixed-size window takes the compositor's size, maximised or full screen, and
// stays there.
// Can go: once Qt keeps a fixed-size window at its size through a maximise request, and
// the connection too (the canary QtsOwnWaylandWindow in tests/ui/wayland/ fails that day).
#include "ui/workarounds/window_state_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {
namespace {

constexpr Qt::WindowStates kRefusedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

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
// is asked once per stay, not again at every frame. A window's first configure is
// applied at once, unqueued: a compositor maximising a window as it maps would still end
// the connection under Qt 6.4 (weston's shells do not; its kiosk shell makes the window
// full screen instead). X11 window managers and Windows
// never offer either state for a fixed-size window (no maximise hint, equal minimum and
// maximum size), so there only a request from elsewhere ends here.
class WindowStateGuard final : public QObject {
public:
    explicit WindowStateGuard(QWidget& window) : QObject(&window), window_(window), designed_(window.size())
    {
        window.installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && window_.isVisible()
            && watched->inherits("QtWaylandClient::QWaylandWindow"))
            configureComing();
        if (watched != &window_)
            return false;
        switch (event->type()) {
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
        return false;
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

    // Something queued on a Wayland window, a configure from the compositor among others,
    // is about to run: a size it brings must not be cut to the fixed one. Qt's platform
    // windows are not reachable from the program, so any Wayland window's call counts.
    void configureComing()
    {
        letGrow();
        settleSoon();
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
    QWindow* watched_ = nullptr;
    bool grown_ = false;
    bool askedToLeave_ = false;
};

} // namespace

void refuseMaximisedAndFullScreen(QWidget& window)
{
    new WindowStateGuard(window); // a child of the window, freed with it
}

} // namespace velmora::ui
