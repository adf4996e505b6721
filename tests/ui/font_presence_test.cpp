#include "ui/desktop/font_presence.h"

#include <QtGlobal>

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

// This program has no application object and asks fontconfig nothing before, and each
// test runs in a process of its own: here the preload really loads the configuration,
// and the questions asked after it, as start-up asks them, find it.
TEST(FontConfigurationPreload, LeavesTheConfigurationToTheQuestionsAfterIt)
{
    { const FontConfigurationPreload loading; } // joined as it goes
    EXPECT_TRUE(systemHasFontFamily(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(systemHasFontFamily(QStringLiteral("sans-serif")));
    EXPECT_FALSE(systemHasFontFamily(QStringLiteral("No Such Face Velmora")));
}

// A launcher's start-up notification id is taken out of the environment by Qt while the
// thread would be reading it: then nothing loads ahead.
class LoadingAhead : public ::testing::TestWithParam<const char*> {};

TEST_P(LoadingAhead, StaysAwayWhileTheEnvironmentHoldsAStartupId)
{
    const char* name = GetParam();
    ASSERT_FALSE(qEnvironmentVariableIsSet(name)) << "the test sets it itself";
    EXPECT_TRUE(canLoadFontConfigurationAhead());
    qputenv(name, "launcher-id-1");
    EXPECT_FALSE(canLoadFontConfigurationAhead()) << name;
    { const FontConfigurationPreload none; } // starts nothing, so nothing races the removal
    qunsetenv(name);
    EXPECT_TRUE(canLoadFontConfigurationAhead());
}

INSTANTIATE_TEST_SUITE_P(StartupIds, LoadingAhead, ::testing::Values("DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"));

} // namespace
} // namespace velmora::ui
