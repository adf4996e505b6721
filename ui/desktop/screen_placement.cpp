#include "ui/desktop/screen_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora::ui {
namespace {

// About the largest title bar and border of common desktops at 100 %: assumed only for
// the first window, so that a window near the bottom edge is not half hidden.
constexpr QMargins kFrameBeforeAnyWindow{8, 36, 8, 8};

int keptInside(int wanted, int length, int availableStart, int availableLength)
{
    const int last = availableStart + availableLength - length;
    return std::max(availableStart, std::min(wanted, last));
}

QMargins frameMarginsOf(const QWidget& window)
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

QPoint openingPosition(QPoint designedPosition, QSize clientSize)
{
    const QScreen* screen = screenFor(designedPosition);
    if (screen == nullptr)
        return designedPosition;
    // A window reaching past the screen edge could not be answered: it is moved just enough.
    const QRect wantedFrame(designedPosition, clientSize.grownBy(expectedFrameMargins()));
    return keptInside(wantedFrame, screen->availableGeometry());
}

QPoint keptInside(const QRect& wanted, const QRect& available)
{
    return {keptInside(wanted.x(), wanted.width(), available.x(), available.width()),
            keptInside(wanted.y(), wanted.height(), available.y(), available.height())};
}

QScreen* screenFor(QPoint position)
{
    QScreen* screen = QGuiApplication::screenAt(position);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QMargins expectedFrameMargins()
{
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && shown->windowType() == Qt::Window) {
            const QMargins margins = frameMarginsOf(*shown);
            if (!margins.isNull())
                return margins;
        }
    }
    return kFrameBeforeAnyWindow;
}

} // namespace velmora::ui
