#include "ui/desktop/menu_keys.h"

#include "ui/desktop/access_letters.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <set>

namespace velmora::ui {
namespace {

// Opens the menu bar's menus by their access letters (access_letters.h).
class MenuLetters final : public QObject {
public:
    explicit MenuLetters(QMenuBar& menuBar) : QObject(&menuBar), menuBar_(menuBar)
    {
        std::set<char16_t> letters;
        for (QAction* entry : menuBar.actions()) {
            const QChar letter = accessLetterIn(menuBar, *entry).letter;
            if (letter.isNull())
                continue;
            entry->menu()->installEventFilter(this);
            // Qt names a menu's popup by its window title, which a menu never shows: the
            // caption is its name, for a screen reader's "where am I" and UI Automation.
            entry->menu()->setAccessibleName(entry->text());
            letters.insert(letter.unicode());
        }
        // One chord per letter: no two menus of a bar share one (access_letters.h), so a
        // letter names one menu and there is nothing to step through.
        for (const char16_t letter : letters) {
            const QKeySequence chord(QKeyCombination(Qt::AltModifier, Qt::Key(QChar(letter).toUpper().unicode())));
            auto* shortcut = new QShortcut(chord, menuBar.window());
            connect(shortcut, &QShortcut::activated, this, [this, letter] { openMenuOf(QChar(letter)); });
        }
        menuBar.installEventFilter(this);
        showAccessLettersOnAlt(menuBar);
    }

    void openFirstMenu()
    {
        const QList<QAction*> entries = menuBar_.actions();
        if (!entries.isEmpty())
            open(*entries.constFirst());
    }

protected:
    // The menu bar holding the keyboard takes the letter alone; an open menu, with Alt.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool withAlt = key.modifiers() == Qt::AltModifier;
        const bool alone = key.modifiers() == Qt::NoModifier && receiver == &menuBar_;
        if (key.text().size() != 1 || !(withAlt || alone))
            return false;
        return openMenuOf(key.text().at(0).toCaseFolded());
    }

private:
    // The menu whose access letter it is, if it can be opened.
    bool openMenuOf(QChar letter)
    {
        if (letter.isNull())
            return false;
        for (QAction* entry : menuBar_.actions()) {
            if (entry->menu() != nullptr && accessLetterIn(menuBar_, *entry).letter == letter) {
                if (!entry->isVisible() || !entry->isEnabled())
                    return false;
                open(*entry);
                return true;
            }
        }
        return false;
    }

    void open(QAction& entry)
    {
        menuBar_.setActiveAction(&entry);
        if (entry.menu() != nullptr && entry.menu()->isVisible())
            selectFirstItem(*entry.menu());
    }

    QMenuBar& menuBar_;
};

} // namespace

void openMenusFromKeyboard(QMenuBar& menuBar)
{
    auto* letters = new MenuLetters(menuBar);
    // The menu key of GNOME and Windows besides Alt; Escape closes the menu again.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), menuBar.window());
    QObject::connect(menuKey, &QShortcut::activated, letters, &MenuLetters::openFirstMenu);
}

void selectFirstItem(QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu.setActiveAction(item);
            return;
        }
    }
}

} // namespace velmora::ui
