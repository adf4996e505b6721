#pragma once

class QApplication;

namespace velmora::ui {

// The program's name and version, as the desktop and --version show them; needs no
// application object.
void nameApplication();

// Application-wide settings made once before the first window opens.
void configureApplication(QApplication& app);

// For smoke tests of an installed program: when VELMORA_QUIT_AFTER_MS holds a
// number, the program quits with code 0 that many milliseconds after start-up.
void scheduleQuitForSmokeTest();

// Frees the windows still open when the event loop has ended.
void deleteRemainingWindows();

} // namespace velmora::ui
