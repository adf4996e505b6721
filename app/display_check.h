#pragma once

#include "app/command_line.h"

#include <QString>
#include <QStringList>

#include <memory>

class QApplication;

namespace velmora::ui {

// What decides whether a window can open at all, read before the application exists.
struct SessionEnvironment {
    QString platform;       // -platform argument, else QT_QPA_PLATFORM; empty for Qt's default
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

SessionEnvironment sessionEnvironment(const CommandLine& commandLine);

// The platforms Qt should try in turn when the user chose none, or empty to leave Qt its
// own choice. Where an X server is there beside a Wayland compositor (XWayland), X11 comes
// first: there the windows open at their designed places, which a Wayland compositor
// decides for itself. Natively on Wayland only where no X server is reached.
QString preferredPlatforms(const SessionEnvironment& environment);

// One line saying what is missing for a window to open, or empty when nothing visibly is.
// Only X11 and Wayland sessions are judged: other platforms (offscreen, VNC, Windows)
// bring their own screen.
QString missingSession(const SessionEnvironment& environment);

// The names Qt's fatal start-up message lists after "Available platform plugins are:".
QStringList availablePlatformsIn(const QString& fatalMessage);

// The one line for a start that Qt could not complete, given the platform plugins Qt
// has: a platform asked for by name that Qt does not have, a Wayland session without
// Qt's Wayland plugin (and no X display to fall back on), or a display not reached.
QString failedStartLine(const SessionEnvironment& environment, const QStringList& availablePlatforms);

// The application object, or null when no window could open: then one line on stderr
// has said why, and the program should end with status 1. Qt's own fatal start-up error
// (a display named but not reachable, a platform plugin missing) is turned into such a
// line (failedStartLine) and status 1 as well, instead of an abort with advice to
// reinstall. Qt is given argc and argv as they are: main passes commandLine.qtArgumentCount
// as argc, so that Qt too reads no option after "--".
std::unique_ptr<QApplication> openApplication(const CommandLine& commandLine, int& argc, char* argv[]);

// While it lives, Qt's fatal start-up errors become one line (failedStartLine) on stderr and
// status 1. Every other message goes on to the handler installed before it, which it puts
// back when it ends. One at a time.
class PlatformStartGuard final {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

} // namespace velmora::ui
