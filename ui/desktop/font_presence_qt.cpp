#include "ui/desktop/font_presence.h"

#include <QFontDatabase>

namespace velmora::ui {

// Where Qt does not draw through fontconfig, its own font database answers.
bool systemHasFontFamily(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

// Qt's database is filled on its first use and needs the application object: nothing
// loads ahead.
bool canLoadFontConfigurationAhead()
{
    return false;
}

FontConfigurationPreload::FontConfigurationPreload() = default;

} // namespace velmora::ui
