#include "ui/desktop/access_letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace velmora::ui {
namespace {

// The caption with a mnemonic mark before its access letter; a '&' of its own stays a '&'.
QString markedCaption(const QString& caption)
{
    QString marked = caption;
    marked.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (!accessLetterOf(caption).isNull())
        marked.prepend(QLatin1Char('&'));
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
        marked.text = markedCaption(item->text);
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

QChar accessLetterOf(const QString& caption)
{
    if (caption.isEmpty() || !caption.at(0).isLetter())
        return {};
    return caption.at(0).toCaseFolded();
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
