#include "ui/desktop/sharp_pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

namespace velmora::ui {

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
