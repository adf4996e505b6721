#pragma once

#include <QString>

#include <memory>

class QApplication;

namespace velmora::ui {

// What decides whether a window can open at all, read before the application exists.
struct SessionEnvironment {
    QString platform;       // -platform argument, else QT_QPA_PLATFORM; empty for Qt's default
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

SessionEnvironment sessionEnvironment(int argc, const char* const argv[]);

// One line saying what is missing for a window to open, or empty when nothing visibly is.
// Only X11 and Wayland sessions are judged: other platforms (offscreen, VNC, Windows)
// bring their own screen.
QString missingSession(const SessionEnvironment& environment);

// The application object, or null when no window could open: then one line on stderr
// has said why, and the program should end with status 1. Qt's own fatal start-up error
// (a display named but not reachable) is turned into such a line and status 1 as well,
// instead of an abort with advice to reinstall.
std::unique_ptr<QApplication> openApplication(int& argc, char* argv[]);

} // namespace velmora::ui
