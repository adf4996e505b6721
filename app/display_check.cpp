#include "app/display_check.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velmora::ui {
namespace {

// Names of Qt platform plugins that draw through a display server of the session.
bool needsSessionDisplay(const QString& platform)
{
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    return name.isEmpty() || name.startsWith(QLatin1String("xcb")) || name.startsWith(QLatin1String("wayland"));
}

// Qt tries the plugins of a "a;b" list in turn: a display is needed only if every one needs it.
bool allNeedSessionDisplay(const QString& platforms)
{
    const QStringList names = platforms.split(QLatin1Char(';'));
    return std::all_of(names.begin(), names.end(), needsSessionDisplay);
}

constexpr bool kJudgesSessions =
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    true;
#else
    false;
#endif

void oneLineOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fputs("velmora: cannot open a window: the graphical session's display could not be reached\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Only X11 and Wayland are judged: other platforms bring their own screen, and where
// they fail, Qt's own message is the better one.
bool judgesSession(const SessionEnvironment& environment)
{
    return kJudgesSessions && allNeedSessionDisplay(environment.platform);
}

// While it lives, Qt's fatal start-up errors become one line and status 1.
class PlatformStartGuard final {
public:
    PlatformStartGuard()
    {
        // Qt's own warnings about the failed connection would only repeat that line.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.xcb=false\nqt.qpa.plugin=false"));
        qInstallMessageHandler(oneLineOnFatal);
    }
    ~PlatformStartGuard()
    {
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

} // namespace

SessionEnvironment sessionEnvironment(int argc, const char* const argv[])
{
    SessionEnvironment environment{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                                   qEnvironmentVariable("WAYLAND_DISPLAY")};
    // Qt takes the command line's platform over the environment's, with one dash or two.
    for (int i = 1; i + 1 < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            environment.platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    return environment;
}

QString missingSession(const SessionEnvironment& environment)
{
    if (!judgesSession(environment))
        return {};
    if (!environment.display.isEmpty() || !environment.waylandDisplay.isEmpty())
        return {};
    return QStringLiteral("velmora: cannot open a window: no graphical session "
                          "(neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

std::unique_ptr<QApplication> openApplication(int& argc, char* argv[])
{
    const SessionEnvironment environment = sessionEnvironment(argc, argv);
    const QString missing = missingSession(environment);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return nullptr;
    }
    if (!judgesSession(environment))
        return std::make_unique<QApplication>(argc, argv);
    const PlatformStartGuard guard;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace velmora::ui
