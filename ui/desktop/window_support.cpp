#include "ui/desktop/window_support.h"

#include "ui/desktop/screen_placement.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace velmora::ui {

void placeWindow(QWidget& window, QPoint designedPosition, QSize clientSize)
{
    fixWindowSize(window, clientSize);
    const QScreen* screen = screenFor(designedPosition);
    if (screen == nullptr) {
        window.move(designedPosition);
        return;
    }
    // A window reaching past the screen edge could not be answered: it is moved just enough.
    const QRect wantedFrame(designedPosition, clientSize.grownBy(expectedFrameMargins()));
    window.move(keptInside(wantedFrame, screen->availableGeometry()));
}

void fixWindowSize(QWidget& window, QSize clientSize)
{
    // Nothing in the windows follows a resize, so none is offered.
    window.setFixedSize(clientSize);
}

void placeAsDesigned(QWidget& window)
{
    const QVariant designedPosition = window.property("designedPosition");
    if (!designedPosition.isValid())
        // A form without it would open its window at the top-left corner of the screen.
        qFatal("placeAsDesigned: the form of %s gives no designedPosition", qPrintable(window.objectName()));
    placeWindow(window, designedPosition.toPoint(), window.size());
}

void fillCaption(QWidget& window, const QString& value)
{
    window.setWindowTitle(window.windowTitle().arg(value));
}

void showPicture(QLabel& picture, const char* resource)
{
    QString name = QString::fromLatin1(resource);
    if (qGuiApp->devicePixelRatio() > 1.0) {
        const QFileInfo plain(name);
        const QString sharp = plain.path() + QLatin1Char('/') + plain.completeBaseName() + QStringLiteral("@2x.")
                              + plain.suffix();
        if (QFileInfo::exists(sharp))
            name = sharp; // its reader gives it a device pixel ratio of 2 by the name
    }
    picture.setPixmap(QPixmap(name));
}

void focusOnOpen(QWidget& control)
{
    // Set before the window is shown, this makes the control its window's focus widget.
    control.setFocus(Qt::OtherFocusReason);
}

} // namespace velmora::ui
