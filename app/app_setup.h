#pragma once

class QApplication;
class QWidget;

namespace velmora::ui {

// The program's name and version, as the desktop and --version show them; needs no
// application object.
void nameApplication();

// Application-wide settings made once before the first window opens.
void configureApplication(QApplication& app);

// The windows' icon, decoded only once the first window has been drawn: only the desktop
// shows it (Windows takes it from the program file until then), and a user waits for
// the window, not for its icon. Every window open then, and every later one, carries it.
void setWindowIconOnceShown(QWidget& firstWindow);

// For smoke tests of an installed program: when VELMORA_QUIT_AFTER_MS holds a
// number, the program quits with code 0 that many milliseconds after start-up.
void scheduleQuitForSmokeTest();

// Frees the windows still open when the event loop has ended.
void deleteRemainingWindows();

} // namespace velmora::ui
