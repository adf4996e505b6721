#include "ui/desktop/access_letters.h"

#include <QApplication>
#include <QPointer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace velmora::ui {
namespace {

// A run of letters in a caption, where it starts and case-folded.
struct Word {
    qsizetype start;
    QString folded;
};

QList<Word> wordsOf(const QString& caption)
{
    QList<Word> words;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (!caption.at(at).isLetter())
            continue;
        if (at == 0 || !caption.at(at - 1).isLetter())
            words.append(Word{at, QString()});
        words.last().folded += caption.at(at).toCaseFolded();
    }
    return words;
}

bool sharedWithAnother(const Word& word, qsizetype own, const QList<QList<Word>>& everyCaption)
{
    for (qsizetype other = 0; other < everyCaption.size(); ++other) {
        for (const Word& theirs : everyCaption.at(other)) {
            if (other != own && theirs.folded == word.folded)
                return true;
        }
    }
    return false;
}

// Where a caption's letter may come from, best first: initials of the words it alone has,
// initials of its other words, then every letter.
QList<qsizetype> candidatesOf(const QString& caption, qsizetype own, const QList<QList<Word>>& everyCaption)
{
    QList<qsizetype> distinctive;
    QList<qsizetype> shared;
    for (const Word& word : everyCaption.at(own))
        (sharedWithAnother(word, own, everyCaption) ? shared : distinctive).append(word.start);
    QList<qsizetype> candidates = distinctive + shared;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption.at(at).isLetter())
            candidates.append(at);
    }
    return candidates;
}

// The bar's menu captions, in its order, and which of them the entry is.
QStringList menuCaptionsOf(const QMenuBar& menuBar)
{
    QStringList captions;
    for (const QAction* entry : menuBar.actions()) {
        if (entry->menu() != nullptr)
            captions.append(entry->text());
    }
    return captions;
}

// The caption with a mnemonic mark before its access letter; a '&' of its own stays a '&'.
QString markedCaption(const QString& caption, qsizetype letterAt)
{
    QString marked;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (at == letterAt)
            marked += QLatin1Char('&');
        marked += caption.at(at);
        if (caption.at(at) == QLatin1Char('&'))
            marked += QLatin1Char('&');
    }
    return marked;
}

// The menu bars' style, one for the application, of the application style's kind: it hands
// that style the captions with their access letters marked while they are to be shown. Its
// one application event filter follows Alt and the bars' focus for every bar it draws.
class AccessLetterStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit AccessLetterStyle(QStyle* applicationsKind) : QProxyStyle(applicationsKind)
    {
        setParent(qApp); // freed with the application; a bar whose style is gone takes the application's
        qApp->installEventFilter(this);
    }

    // The application's one, made with the first bar, and again should the application's
    // style change kind; null where the style factory does not know the application's style.
    static AccessLetterStyle* forTheApplication()
    {
        const QString kind = QApplication::style()->name();
        for (AccessLetterStyle* style : qApp->findChildren<AccessLetterStyle*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (style->baseStyle()->name() == kind)
                return style;
        }
        QStyle* applicationsKind = QStyleFactory::create(kind);
        return applicationsKind != nullptr ? new AccessLetterStyle(applicationsKind) : nullptr;
    }

    void draw(QMenuBar& menuBar)
    {
        menuBars_.append(&menuBar);
        menuBar.setStyle(this);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* menuBar = qobject_cast<const QMenuBar*>(widget);
        if (element != CE_MenuBarItem || item == nullptr || menuBar == nullptr || !shownOn(*menuBar)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem marked(*item);
        marked.text = markedCaption(item->text, positionOf(*menuBar, item->text));
        QProxyStyle::drawControl(element, &marked, painter, widget);
    }

    // The application's style answers: on Windows it is the one that sees Alt go down.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return QApplication::style()->styleHint(hint, option, widget, returnData);
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (isAlt(*event) && receiver->isWidgetType())
                setAltHeld(static_cast<QWidget*>(receiver)->window(), true);
            break;
        case QEvent::KeyRelease:
            // Wherever it ends: a menu opened meanwhile takes the keyboard.
            if (isAlt(*event))
                releaseAlt();
            break;
        case QEvent::WindowDeactivate:
            // Alt+Tab: the release goes to another window.
            if (receiver->isWidgetType())
                setAltHeld(static_cast<QWidget*>(receiver), false);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (auto* menuBar = qobject_cast<QMenuBar*>(receiver); menuBar != nullptr && drawsOn(*menuBar))
                menuBar->update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isAlt(const QEvent& event) { return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Alt; }

    bool drawsOn(const QMenuBar& menuBar) const
    {
        return std::any_of(menuBars_.begin(), menuBars_.end(),
                           [&menuBar](const QPointer<QMenuBar>& each) { return each == &menuBar; });
    }

    bool shownOn(const QMenuBar& menuBar) const { return menuBar.hasFocus() || altHeldIn_.contains(menuBar.window()); }

    static qsizetype positionOf(const QMenuBar& menuBar, const QString& caption)
    {
        for (const QAction* entry : menuBar.actions()) {
            if (entry->menu() != nullptr && entry->text() == caption)
                return accessLetterIn(menuBar, *entry).position;
        }
        return -1;
    }

    // Alt held, or let go, in a window: its menu bars show or hide their letters.
    void setAltHeld(QWidget* window, bool held)
    {
        if (held == altHeldIn_.contains(window) || !hasAMenuBarDrawn(window))
            return;
        if (held)
            altHeldIn_.append(window);
        else
            altHeldIn_.removeAll(window);
        updateMenuBarsOf(window);
    }

    void releaseAlt()
    {
        const QList<QPointer<QWidget>> windows = altHeldIn_;
        altHeldIn_.clear();
        for (const QPointer<QWidget>& window : windows)
            updateMenuBarsOf(window);
    }

    bool hasAMenuBarDrawn(const QWidget* window) const
    {
        return std::any_of(menuBars_.begin(), menuBars_.end(), [window](const QPointer<QMenuBar>& menuBar) {
            return menuBar != nullptr && menuBar->window() == window;
        });
    }

    void updateMenuBarsOf(const QWidget* window)
    {
        for (const QPointer<QMenuBar>& menuBar : menuBars_) {
            if (menuBar != nullptr && menuBar->window() == window)
                menuBar->update();
        }
    }

    QList<QPointer<QMenuBar>> menuBars_;
    QList<QPointer<QWidget>> altHeldIn_; // the windows in which Alt is held
};

} // namespace

QList<AccessLetter> accessLettersOf(const QStringList& captions)
{
    QList<QList<Word>> everyCaption;
    for (const QString& caption : captions)
        everyCaption.append(wordsOf(caption));
    QList<AccessLetter> letters;
    QList<QChar> taken;
    for (qsizetype own = 0; own < captions.size(); ++own) {
        AccessLetter chosen;
        for (const qsizetype at : candidatesOf(captions.at(own), own, everyCaption)) {
            const QChar letter = captions.at(own).at(at).toCaseFolded();
            if (!taken.contains(letter)) {
                chosen = {letter, at};
                taken.append(letter);
                break;
            }
        }
        letters.append(chosen);
    }
    return letters;
}

AccessLetter accessLetterIn(const QMenuBar& menuBar, const QAction& entry)
{
    const QStringList captions = menuCaptionsOf(menuBar);
    qsizetype index = 0;
    for (const QAction* each : menuBar.actions()) {
        if (each == &entry)
            return entry.menu() != nullptr ? accessLettersOf(captions).value(index) : AccessLetter{};
        index += each->menu() != nullptr ? 1 : 0;
    }
    return {};
}

QString accessKeysOf(const AccessLetter& letter)
{
    if (letter.letter.isNull())
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.letter.toUpper().unicode())))
        .toString(QKeySequence::NativeText);
}

void showAccessLettersOnAlt(QMenuBar& menuBar)
{
    // Without a style of the application's kind (one the factory does not know), the bar
    // keeps the application's own and shows no letters.
    if (AccessLetterStyle* style = AccessLetterStyle::forTheApplication())
        style->draw(menuBar);
}

} // namespace velmora::ui

#include "access_letters.moc"
