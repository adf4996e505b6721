#pragma once

#include "core/descriptor_banks.h"

class QLocale;
class QWidget;

namespace velmora::ui {

class SpanishTexts;

// While it lives, texts are looked up in this language: the program's own and Qt's.
// A window is built inside one, so it keeps the language it was made in, and English
// and Spanish windows stay open side by side. The Spanish catalogues are loaded and handed
// to the application once, with the first Spanish scope; a scope only turns them on or off,
// and puts back what it found when it ends, so scopes may nest. Unlike installing a
// translator, which tells every open window and each of its controls that the language
// changed, turning them on or off tells no window anything.
class LanguageScope final {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    SpanishTexts* texts_ = nullptr; // null while no Spanish scope has been opened
    bool wasOn_ = false;
};

// The locale of a language, as a window of it carries it.
QLocale localeOf(Language language);

// The window and every control in it carry the locale of its language, which is handed to
// screen readers with the texts of its fields, so that a Spanish window is read with a
// Spanish voice while an English one beside it is read with an English voice. It changes
// nothing that is shown: the windows format no numbers or dates.
// The texts are the one way: Qt 6.4's AT-SPI bridge (atspiadaptor.cpp) answers an object's
// attributes with an empty set and hands the locale over only for the whole application,
// and Orca 43.1 reads the language only from text attributes. Orca 43.1 and 48.1 log the
// language each text is handed ("voice requested with language='es'") but do not yet switch
// voices for it: speech_generator.py's voice() has the switch turned off
// (check_voices_for_language = False, "The code needed to actually switch voices does not
// yet exist").
void setWindowLanguage(Language language, QWidget& window);

// Qt makes a field's context menu (Undo, Cut, Copy, Paste…) only when it is opened,
// long after its window was built: the window's single-line fields make theirs in the
// window's language instead (the one memo, the results window's, is English only).
// Nothing to do for English, Qt's own language.
void keepContextMenusIn(Language language, QWidget& window);

} // namespace velmora::ui
