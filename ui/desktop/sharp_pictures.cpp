#include "ui/desktop/sharp_pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

namespace velmora::ui {

// The twin is picked by hand because Qt 6.4 does not pick it as this does. A QPixmap
// loaded by name is that file alone, at a device pixel ratio of 1, on any screen. A QIcon
// holding both files gives the twin as it is only at a ratio of exactly 2: at 125 % and
// 150 % it gives the plain picture, which the screen then scales up and blurs, and at
// 175 % the twin scaled down, so those screens would see other pixels than they do now
// (SharpPicturesTest holds every dense screen to the twin as it is).
QPixmap sharpPicture(const char* resource)
{
    QString name = QString::fromLatin1(resource);
    if (qGuiApp->devicePixelRatio() > 1.0) {
        const QFileInfo plain(name);
        const QString sharp = plain.path() + QLatin1Char('/') + plain.completeBaseName() + QStringLiteral("@2x.")
                              + plain.suffix();
        if (QFileInfo::exists(sharp))
            name = sharp; // its reader gives it a device pixel ratio of 2 by the name
    }
    return QPixmap(name);
}

} // namespace velmora::ui
