// Answers: Qt's own Wayland title bar draws a maximise button whatever the window's
// hints, and a compositor answers its request with the maximised state and a size.
// Qt 6.4.2 (Debian 12, weston 10) acknowledges it at once, and weston ends the
// connection when a fixed-size window then commits its own size: the program exits with
// status 1 and every answer is lost. Qt 6.8.2 (Debian 13, weston 14) survives it, but
// the fixed-size window takes the compositor's size and stays maximised.
// Can go: once Qt keeps a fixed-size window at its size through a maximise request, and
// the connection too (the canary QtsOwnWaylandWindow in tests/ui/wayland/ fails that day).
#include "ui/workarounds/window_state_guard.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora::ui {
namespace {

constexpr Qt::WindowStates kRefusedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Why the window is let grow for a moment instead of simply being kept at its size:
// a Wayland compositor answers a maximise request with a configure event carrying the
// maximised state and its size, and Qt 6.4 acknowledges it as soon as it has applied it.
// A fixed-size window cannot take that size, and weston ends the connection at the next
// commit ("xdg_surface geometry (713 x 332) does not match the configured maximized
// state"); Qt then exits with status 1 and every answer is lost. Asking to leave the
// state before that commit does not help: weston sends no new configure while the
// surface has never committed the maximised state. So the window's upper size limit is
// lifted the moment the request leaves (QWindow announces it synchronously, before the
// compositor can answer), the window commits one frame at the size the compositor gave,
// and then asks to leave the state; back in the normal state it is fixed again at its
// designed size. Full screen takes the same path (weston would accept the smaller
// surface there, but the window would stand alone on a black screen). A compositor that
// maximised the window unasked could not be answered this way, as the state comes with no
// warning; GNOME's and KDE's never do so for a window whose minimum and maximum sizes are
// equal, and weston maximises only on request. X11 window managers and Windows never
// offer either state for a fixed-size window (no maximise hint, equal minimum and maximum
// size), so there only a request from elsewhere ends here.
class WindowStateGuard final : public QObject {
public:
    explicit WindowStateGuard(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            watchRequests();
            break;
        case QEvent::WindowStateChange:
            if (!(window_.windowState() & kRefusedStates))
                fixAgain();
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
            if (requested & kRefusedStates)
                letGrow();
        });
    }

    void letGrow()
    {
        if (grown_)
            return;
        grown_ = true;
        fixedSize_ = window_.size();
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void fixAgain()
    {
        if (!grown_)
            return;
        grown_ = false;
        window_.setFixedSize(fixedSize_);
    }

    // Asked once the frame painted now has been committed: before that commit, the
    // compositor does not count the state as entered and would ignore the request.
    void leaveAfterThisFrame()
    {
        if (leaving_)
            return;
        leaving_ = true;
        QTimer::singleShot(0, this, [this] {
            leaving_ = false;
            if (QWindow* handle = window_.windowHandle())
                handle->setWindowStates(handle->windowStates() & ~kRefusedStates);
        });
    }

    QWidget& window_;
    QWindow* watched_ = nullptr;
    QSize fixedSize_;
    bool grown_ = false;
    bool leaving_ = false;
};

} // namespace

void refuseMaximisedAndFullScreen(QWidget& window)
{
    new WindowStateGuard(window); // a child of the window, freed with it
}

} // namespace velmora::ui
