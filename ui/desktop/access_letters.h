#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QAction;
class QMenuBar;

namespace velmora::ui {

// The letter with which Alt opens a menu, case-folded, and where in its caption it stands;
// no letter (and position -1) where the caption has none left to give.
struct AccessLetter {
    QChar letter;
    qsizetype position = -1;
};

// One letter for each caption of a menu bar, no two alike, so that one press of Alt and
// the letter opens each menu. A word that two captions share names neither (the Spanish
// "evaluacion cuestionario" and "evaluacion rasgo" take C and R, not E twice): each takes
// the initial of its first word no other caption has, else of another of its words, else
// any of its letters, skipping letters an earlier caption took.
QList<AccessLetter> accessLettersOf(const QStringList& captions);

// The access letter of one of the bar's menus, by its action.
AccessLetter accessLetterIn(const QMenuBar& menuBar, const QAction& entry);

// "Alt+C": the keys that open the menu, as screen readers say them.
QString accessKeysOf(const AccessLetter& letter);

// Shows each menu caption's access letter, with which Alt opens that menu, while Alt is
// held or the menu bar has the keyboard, as Windows and GNOME do, for the application's
// style to draw underlined as it draws access letters (Windows' styles and Fusion both
// do). The captions themselves carry no mark, so the bar looks as designed the rest of
// the time, and no mnemonic shortcut of Qt's competes with the program's own Alt chords.
void showAccessLettersOnAlt(QMenuBar& menuBar);

} // namespace velmora::ui
