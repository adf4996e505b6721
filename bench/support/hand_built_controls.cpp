/*
 * The shared steps of building a plain window: font, caption and size first, then controls at
 * fixed coordinates, and showing last.
 */
#include "hand_built_controls.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace velmora::bench {

// From here on the window owns itself, so the returned pointer must not be used once it has
// closed.
QWidget* showFreeingOnClose(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void designWindow(QWidget& window, QSize clientSize, const char* caption)
{
    QFont font(QStringLiteral("Tahoma"));
    // Pixels rather than points, so the text height does not follow the screen's DPI.
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(text(caption));
    window.resize(clientSize);
}

QLabel* addPicture(QWidget& parent, const QRect& area, const char* resource)
{
    auto* picture = addControl<QLabel>(parent, area);
    // Loading by file name goes through QPixmapCache, so a later opening can skip the decoding.
    picture->setPixmap(QPixmap(QString::fromLatin1(resource)));
    picture->setScaledContents(true);
    return picture;
}

QPushButton* addButton(QWidget& parent, const QRect& area, const char* caption)
{
    auto* button = addControl<QPushButton>(parent, area);
    button->setText(text(caption));
    return button;
}

} // namespace velmora::bench
