#include "ui/desktop/window_fonts.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace velmora::ui {

void applyBaseFont(QWidget& window)
{
    // Where Tahoma is missing, start-up has named its stand-ins as Tahoma's substitutes.
    // Named directly, they spare Qt a search for Tahoma that costs about as much as
    // drawing a whole window.
    const QString tahoma = QStringLiteral("Tahoma");
    const QStringList standIns = QFont::substitutes(tahoma);
    QFont font;
    font.setFamilies(standIns.isEmpty() ? QStringList{tahoma} : standIns);
    font.setPixelSize(kBaseFontPixels);
    window.setFont(font);
}

void applyHeadingFont(QLabel& heading)
{
    QFont font = heading.font();
    font.setPixelSize(kHeadingFontPixels);
    heading.setFont(font);
}

} // namespace velmora::ui
