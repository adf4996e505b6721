#pragma once

class QApplication;
class QWidget;

namespace velmora::ui {

// What the program does only because of how a Qt or Orca version behaves, each in a file
// of this folder that says which behaviour, seen on which versions, and when it can go.
// The one place they are installed from, each only where its behaviour shows.

// The application-wide ones, once at start-up before the first window opens.
void installApplicationWorkarounds(QApplication& app);

// A window's own ones, from the end of its building, before it is first shown.
void installWindowWorkarounds(QWidget& window);

} // namespace velmora::ui
