#include "ui/desktop/access_letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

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

// The window's own style for its menu bar, handing the style the captions with their
// access letters marked while they are to be shown.
class AccessLetterStyle final : public QProxyStyle {
public:
    AccessLetterStyle(QStyle* windowStyle, QMenuBar& menuBar) : QProxyStyle(windowStyle), menuBar_(menuBar)
    {
        qApp->installEventFilter(this);
        menuBar.installEventFilter(this);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || item == nullptr || !shown()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem marked(*item);
        marked.text = markedCaption(item->text, positionOf(item->text));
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
            if (isAlt(*event) && receiver->isWidgetType()
                && static_cast<QWidget*>(receiver)->window() == menuBar_.window())
                setAltHeld(true);
            break;
        case QEvent::KeyRelease:
            // Wherever it ends: a menu opened meanwhile takes the keyboard.
            if (isAlt(*event))
                setAltHeld(false);
            break;
        case QEvent::WindowDeactivate:
            // Alt+Tab: the release goes to another window.
            if (receiver == menuBar_.window())
                setAltHeld(false);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (receiver == &menuBar_)
                menuBar_.update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isAlt(const QEvent& event)
    {
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Alt;
    }

    bool shown() const { return altHeld_ || menuBar_.hasFocus(); }

    qsizetype positionOf(const QString& caption) const
    {
        for (const QAction* entry : menuBar_.actions()) {
            if (entry->menu() != nullptr && entry->text() == caption)
                return accessLetterIn(menuBar_, *entry).position;
        }
        return -1;
    }

    void setAltHeld(bool held)
    {
        if (held == altHeld_)
            return;
        altHeld_ = held;
        menuBar_.update();
    }

    QMenuBar& menuBar_;
    bool altHeld_ = false;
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
    // A style of the same kind as the application's; without one (a style the factory
    // does not know), the bar keeps the application's own and shows no letters.
    QStyle* windowStyle = QStyleFactory::create(QApplication::style()->name());
    if (windowStyle == nullptr)
        return;
    auto* style = new AccessLetterStyle(windowStyle, menuBar);
    // Made after the bar, so the window deletes it after the bar.
    style->setParent(menuBar.window());
    menuBar.setStyle(style);
}

} // namespace velmora::ui
