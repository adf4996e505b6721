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

// Questions asked while the configuration still loads get the same answers as after it
// (fontconfig guards its set-up for threads), and the thread is joined as the preload goes.
TEST(FontConfigurationPreload, AnswersStayTheSameWhileAndAfterItLoads)
{
    {
        const FontConfigurationPreload loading;
        EXPECT_TRUE(systemHasFontFamily(QStringLiteral("DejaVu Sans")));
        EXPECT_FALSE(systemHasFontFamily(QStringLiteral("sans-serif")));
    }
    { const FontConfigurationPreload loadedAndGone; }
    EXPECT_TRUE(systemHasFontFamily(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(systemHasFontFamily(QStringLiteral("No Such Face Velmora")));
}

} // namespace
} // namespace velmora::ui
