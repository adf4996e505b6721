#include "ui/desktop/font_presence.h"

#include <QFontDatabase>

namespace velmora::ui {

// Where Qt does not draw through fontconfig, its own font database answers.
bool systemHasFontFamily(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

} // namespace velmora::ui
