#pragma once

class QApplication;
class QWidget;

namespace velmora::ui {

// What the program does only because of how a Qt or Orca version behaves, each in a file
// of this folder headed by its record: the behaviour it answers, the versions it was seen
// on, an upstream report where one was found, the version check that switches it off, and
// when it can go, with the canary test that fails that day. None includes another, nor
// anything of ui/desktop/: each can be taken out with its line here. The one place they
// are installed from, each only where its behaviour shows.

// The application-wide ones, once at start-up before the first window opens.
void installApplicationWorkarounds(QApplication& app);

// A window's own ones, from the end of its building, before it is first shown.
void installWindowWorkarounds(QWidget& window);

} // namespace velmora::ui
