#include "app/display_check.h"

#include "argument_words.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::ui {
namespace {

struct Session {
    const char* name;
    SessionEnvironment environment;
    bool windowCanOpen;
};

// In test output and CTest's test names: the case's name, not its bytes.
void PrintTo(const Session& session, std::ostream* out)
{
    *out << session.name;
}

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
    if (GetParam().windowCanOpen || !kSessionsJudged) {
        EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    } else {
        EXPECT_TRUE(missing.contains(QLatin1String("graphical session"))) << missing.toStdString();
        EXPECT_FALSE(missing.contains(QLatin1Char('\n')));
        EXPECT_FALSE(missing.contains(QLatin1String("einstall")));
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, MissingSessionTest, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

// What Qt 6.4 says when no platform plugin could start, with the plugins it has.
const QString kQtFatalWithoutWayland = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: eglfs, linuxfb, minimal, offscreen, xcb.\n");
const QString kQtFatalWithWayland = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: wayland-egl, offscreen, xcb, wayland.\n");

TEST(FailedStart, ReadsTheAvailablePluginsFromQtsMessage)
{
    EXPECT_EQ(availablePlatformsIn(kQtFatalWithoutWayland),
              (QStringList{QStringLiteral("eglfs"), QStringLiteral("linuxfb"), QStringLiteral("minimal"),
                           QStringLiteral("offscreen"), QStringLiteral("xcb")}));
    EXPECT_TRUE(availablePlatformsIn(QStringLiteral("some other fatal error")).isEmpty());
}

struct FailedStartCase {
    const char* name;
    SessionEnvironment environment;
    const QString* qtMessage;
    const char* said;    // a phrase the line must hold
    const char* notSaid; // and one it must not
};

void PrintTo(const FailedStartCase& start, std::ostream* out)
{
    *out << start.name;
}

const FailedStartCase kFailedStarts[] = {
    {"WaylandSessionWithoutPlugin",
     {QString(), QString(), QStringLiteral("wayland-0")},
     &kQtFatalWithoutWayland,
     "qt6-wayland",
     "platform named"},
    {"WaylandSessionWithXDisplayGoneWithoutPlugin",
     {QString(), QStringLiteral(":5"), QStringLiteral("wayland-0")},
     &kQtFatalWithoutWayland,
     "qt6-wayland",
     "named"},
    {"XcbPreferredGoneWithoutWaylandPlugin",
     {QStringLiteral("xcb;wayland"), QStringLiteral(":5"), QStringLiteral("wayland-0")},
     &kQtFatalWithoutWayland,
     "no X display could be reached instead",
     "named"},
    {"WaylandAskedWithoutPlugin",
     {QStringLiteral("wayland"), QString(), QStringLiteral("wayland-0")},
     &kQtFatalWithoutWayland,
     "qt6-wayland",
     "X display"},
    {"WaylandSessionUnreachable",
     {QString(), QString(), QStringLiteral("wayland-9")},
     &kQtFatalWithWayland,
     "display could not be reached",
     "qt6-wayland"},
    {"X11Unreachable",
     {QString(), QStringLiteral(":1999"), QString()},
     &kQtFatalWithoutWayland,
     "display could not be reached",
     "qt6-wayland"},
    {"NoSuchPlatform",
     {QStringLiteral("nosuch"), QStringLiteral(":0"), QString()},
     &kQtFatalWithWayland,
     "no platform named \"nosuch\"",
     "qt6-wayland"},
    {"NoSuchPlatformWithOptions",
     {QStringLiteral("nosuch:opt=1"), QString(), QString()},
     &kQtFatalWithWayland,
     "no platform named \"nosuch\"",
     "opt=1"},
    {"ExistingPlatformFailing",
     {QStringLiteral("eglfs"), QString(), QString()},
     &kQtFatalWithoutWayland,
     "\"eglfs\" could not start",
     "display"},
};

class FailedStartTest : public ::testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStartTest, OneLineSaysWhatIsMissing)
{
    const FailedStartCase& start = GetParam();
    const QString line = failedStartLine(start.environment, availablePlatformsIn(*start.qtMessage));
    EXPECT_TRUE(line.startsWith(QLatin1String("velmora: cannot open a window: "))) << line.toStdString();
    EXPECT_TRUE(line.contains(QLatin1String(start.said))) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1String(start.notSaid))) << line.toStdString();
    EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    EXPECT_FALSE(line.contains(QLatin1String("einstall")));
}

INSTANTIATE_TEST_SUITE_P(Starts, FailedStartTest, ::testing::ValuesIn(kFailedStarts),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlatformChoice {
    const char* name;
    SessionEnvironment environment;
    const char* preferred; // empty: Qt's own choice
};

void PrintTo(const PlatformChoice& choice, std::ostream* out)
{
    *out << choice.name;
}

const PlatformChoice kPlatformChoices[] = {
    {"XWaylandBesideWayland", {QString(), QStringLiteral(":0"), QStringLiteral("wayland-0")}, "xcb;wayland"},
    {"WaylandAlone", {QString(), QString(), QStringLiteral("wayland-0")}, ""},
    {"X11Alone", {QString(), QStringLiteral(":0"), QString()}, ""},
    {"NoSession", {QString(), QString(), QString()}, ""},
    {"WaylandChosen", {QStringLiteral("wayland"), QStringLiteral(":0"), QStringLiteral("wayland-0")}, ""},
    {"OffscreenChosen", {QStringLiteral("offscreen"), QStringLiteral(":0"), QStringLiteral("wayland-0")}, ""},
};

class PlatformChoiceTest : public ::testing::TestWithParam<PlatformChoice> {};

TEST_P(PlatformChoiceTest, X11ComesFirstWhereItIsThereAndTheUserChoseNothing)
{
    const QString expected = kSessionsJudged ? QLatin1String(GetParam().preferred) : QString();
    EXPECT_EQ(preferredPlatforms(GetParam().environment), expected);
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoiceTest, ::testing::ValuesIn(kPlatformChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The platform the display check judges: the command line's, as the program reads it,
// over QT_QPA_PLATFORM (here "xcb").
struct PlatformArgument {
    const char* line; // split at spaces
    const char* judged;
};

void PrintTo(const PlatformArgument& argument, std::ostream* out)
{
    *out << '"' << argument.line << '"';
}

class SessionPlatform : public ::testing::TestWithParam<PlatformArgument> {};

TEST_P(SessionPlatform, TheCommandLinesPlatformOutranksTheEnvironment)
{
    const QByteArray original = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QString judged = sessionEnvironment(readCommandLine(argumentWords(GetParam().line))).platform;
    qputenv("QT_QPA_PLATFORM", original);
    EXPECT_EQ(judged.toStdString(), GetParam().judged);
}

const PlatformArgument kPlatformArguments[] = {
    PlatformArgument{"", "xcb"},
    PlatformArgument{"-platform offscreen", "offscreen"},
    PlatformArgument{"--platform offscreen", "offscreen"},
    PlatformArgument{"-reverse -platform wayland -platform offscreen", "offscreen"},
    PlatformArgument{"-platformtheme offscreen", "xcb"},
    PlatformArgument{"-style -platform", "xcb"},
    // Unknown options are passed over; what follows "--" is no option.
    PlatformArgument{"--no-such-option -platform offscreen", "offscreen"},
    PlatformArgument{"-- -platform offscreen", "xcb"},
    PlatformArgument{"-v -- -platform offscreen", "xcb"},
};

INSTANTIATE_TEST_SUITE_P(Table, SessionPlatform, ::testing::ValuesIn(kPlatformArguments));

// What Qt says while the guard lives goes on to the handler installed before it, which is
// in place again once the guard has ended.
QStringList& recordedMessages()
{
    static QStringList messages; // a message handler takes no context of its own
    return messages;
}

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    recordedMessages().append(message);
}

TEST(PlatformStartGuard, HandsOtherMessagesToTheHandlerBeforeItAndPutsItBack)
{
    recordedMessages().clear();
    const QtMessageHandler original = qInstallMessageHandler(recordMessage);
    {
        const PlatformStartGuard guard;
        qWarning("said while starting");
        qInfo("told while starting");
    }
    const QtMessageHandler afterGuard = qInstallMessageHandler(original);
    EXPECT_EQ(afterGuard, &recordMessage);
    EXPECT_EQ(recordedMessages(),
              (QStringList{QStringLiteral("said while starting"), QStringLiteral("told while starting")}));
}

} // namespace
} // namespace velmora::ui
