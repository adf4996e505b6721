#pragma once

#include <QChar>

class QMenuBar;
class QString;

namespace velmora::ui {

// The letter with which Alt opens a menu: its caption's first, case-folded; none where
// the caption starts with something else.
QChar accessLetterOf(const QString& caption);

// Shows each menu caption's access letter, the first, with which Alt opens that menu,
// while Alt is held or the menu bar has the keyboard, as Windows and GNOME do, for the
// application's style to draw underlined as it draws access letters (Windows' styles and
// Fusion both do). The captions themselves carry no mark, so the bar looks as designed
// the rest of the time, and no mnemonic shortcut of Qt's competes with the program's own
// Alt chords.
void showAccessLettersOnAlt(QMenuBar& menuBar);

} // namespace velmora::ui
