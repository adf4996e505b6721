/*
 * Checks when the program reports that no graphical session is there, and where the platform name
 * is read from. A table of made-up environments goes through missingSession, which needs no real
 * display, and an empty answer means a window can open. The last test calls sessionEnvironment
 * with and without a platform argument while the environment variable is set.
 */
#include "app/display_check.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

struct Session {
    const char* name;
    SessionEnvironment environment;
    bool windowCanOpen;
};

// The strings are the platform asked for, the X11 display and the Wayland display. A platform list
// separated by ";" is missing a session only if no entry can do without a display: "wayland;xcb"
// is, "xcb;offscreen" is not. Text after ":" is options and must not hide the platform's name.
const Session kSessions[] = {
    {"X11", {QString(), QStringLiteral(":0"), QString()}, true},
    {"Wayland", {QString(), QString(), QStringLiteral("wayland-0")}, true},
    {"NoSession", {QString(), QString(), QString()}, false},
    {"XcbAskedNoDisplay", {QStringLiteral("xcb"), QString(), QString()}, false},
    {"WaylandAskedNoDisplay", {QStringLiteral("wayland"), QString(), QString()}, false},
    {"WaylandThenXcbNoDisplay", {QStringLiteral("wayland;xcb"), QString(), QString()}, false},
    {"XcbWithOptionsNoDisplay", {QStringLiteral("xcb:nograb"), QString(), QString()}, false},
    {"Offscreen", {QStringLiteral("offscreen"), QString(), QString()}, true},
    {"OffscreenWithConfig", {QStringLiteral("offscreen:configfile=/x.json"), QString(), QString()}, true},
    {"Vnc", {QStringLiteral("vnc"), QString(), QString()}, true},
    {"XcbElseOffscreen", {QStringLiteral("xcb;offscreen"), QString(), QString()}, true},
};

// Only X11 and Wayland sessions are judged; elsewhere no session is ever missing.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
constexpr bool kSessionsJudged = true;
#else
constexpr bool kSessionsJudged = false;
#endif

class MissingSessionTest : public ::testing::TestWithParam<Session> {};

TEST_P(MissingSessionTest, OnlyADisplayServerWithNoDisplayIsMissing)
{
    const QString missing = missingSession(GetParam().environment);
    // Where sessions are not judged, even the rows marked false must give an empty answer.
    if (GetParam().windowCanOpen || !kSessionsJudged) {
        EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    } else {
        EXPECT_TRUE(missing.contains(QLatin1String("graphical session"))) << missing.toStdString();
        EXPECT_FALSE(missing.contains(QLatin1Char('\n')));
        // Without its first letter the word matches both "Reinstall" and "reinstall".
        EXPECT_FALSE(missing.contains(QLatin1String("einstall")));
    }
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sessions, MissingSessionTest, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SessionEnvironment, ThePlatformArgumentOutranksTheEnvironment)
{
    const QByteArray original = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The count passed with it is 3, as the closing nullptr is not an argument.
    const char* const argv[] = {"velmora", "-platform", "offscreen", nullptr};
    EXPECT_EQ(sessionEnvironment(3, argv).platform, QStringLiteral("offscreen"));
    const char* const bare[] = {"velmora", nullptr};
    // Shows that the variable does count when no argument is given, so the result above came from
    // the argument winning.
    EXPECT_EQ(sessionEnvironment(1, bare).platform, QStringLiteral("xcb"));
    qputenv("QT_QPA_PLATFORM", original);
}

} // namespace
} // namespace velmora::ui
