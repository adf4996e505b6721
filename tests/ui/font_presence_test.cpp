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

// Start-up asks about fonts right after waiting for the preload, and a caller that never
// waits still ends with the thread joined. Questions asked while it still loads get the
// same answers (fontconfig guards its set-up), only later.
TEST(FontConfigurationPreload, AnswersStayTheSameWhileAndAfterItLoads)
{
    {
        FontConfigurationPreload loading;
        EXPECT_TRUE(systemHasFontFamily(QStringLiteral("DejaVu Sans")));
        EXPECT_FALSE(systemHasFontFamily(QStringLiteral("sans-serif")));
    } // never waited for: joined as it goes
    FontConfigurationPreload preload;
    preload.wait();
    preload.wait(); // a second wait has nothing left to wait for
    EXPECT_TRUE(systemHasFontFamily(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(systemHasFontFamily(QStringLiteral("No Such Face Velmora")));
}

} // namespace
} // namespace velmora::ui
