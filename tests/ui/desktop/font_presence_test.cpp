#include "ui/desktop/font_presence.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

// The check is for the font the layouts were drawn for: an alias that fontconfig would
// map to some other face must not pass for it, or the carried face would stay away and
// the captions would be drawn in whatever the alias names.
TEST(SystemFontFamily, IsFoundByItsOwnNameOnly)
{
    EXPECT_TRUE(systemHasFontFamily(QStringLiteral("DejaVu Sans"))); // installed with the build's packages
    EXPECT_TRUE(systemHasFontFamily(QStringLiteral("dejavu sans"))) << "family names ignore case";
    EXPECT_FALSE(systemHasFontFamily(QStringLiteral("sans-serif"))) << "a generic alias is no font";
    EXPECT_FALSE(systemHasFontFamily(QStringLiteral("No Such Face Velmora")));
}

} // namespace
} // namespace velmora::ui
