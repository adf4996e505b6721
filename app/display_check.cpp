#include "app/display_check.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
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

// The platform names a "a;b" list asks for, without their options.
QStringList askedPlatforms(const QString& platforms)
{
    QStringList names;
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names.append(entry.section(QLatin1Char(':'), 0, 0).trimmed());
    return names;
}

// The handler that was in place before the guard's, for every message that is not fatal.
// Qt hands a handler no context of its own, so this is the one place it can be kept.
std::atomic<QtMessageHandler> handlerBeforeGuard{nullptr};

void oneLineOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (const QtMessageHandler before = handlerBeforeGuard.load())
            before(type, context, message);
        return;
    }
    // Read again here, as it stood when Qt gave up: a message handler has no other way in.
    const SessionEnvironment environment{qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                                         qEnvironmentVariable("WAYLAND_DISPLAY")};
    const QString line = failedStartLine(environment, availablePlatformsIn(message));
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

// Only X11 and Wayland are judged: other platforms bring their own screen.
bool judgesSession(const SessionEnvironment& environment)
{
    return kJudgesSessions && allNeedSessionDisplay(environment.platform);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    // Qt's own warnings about the failed connection or plugin would only repeat that
    // line; Qt's Wayland plugin gives its one ("Failed to create wl_display") without
    // a category, as a critical message.
    QLoggingCategory::setFilterRules(
        QStringLiteral("qt.qpa.xcb=false\nqt.qpa.wayland=false\nqt.qpa.plugin=false\ndefault.critical=false"));
    handlerBeforeGuard = qInstallMessageHandler(oneLineOnFatal);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(handlerBeforeGuard.exchange(nullptr));
    QLoggingCategory::setFilterRules(QString());
}

SessionEnvironment sessionEnvironment(const CommandLine& commandLine)
{
    // Qt takes the command line's platform over the environment's.
    const QString platform = commandLine.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                                            : commandLine.platform;
    return {platform, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QStringList availablePlatformsIn(const QString& fatalMessage)
{
    const QString lead = QStringLiteral("Available platform plugins are:");
    const qsizetype start = fatalMessage.indexOf(lead);
    if (start < 0)
        return {};
    QString list = fatalMessage.mid(start + lead.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    QStringList names;
    for (const QString& name : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        names.append(name.trimmed());
    return names;
}

QString failedStartLine(const SessionEnvironment& environment, const QStringList& availablePlatforms)
{
    const QString opening = QStringLiteral("velmora: cannot open a window: ");
    if (availablePlatforms.isEmpty()) // not Qt's message about its plugins
        return opening + QStringLiteral("the graphical session's display could not be reached");
    const QStringList asked = askedPlatforms(environment.platform);
    // Unasked, Qt tries Wayland first in a Wayland session, then X11 where DISPLAY is set.
    const bool waylandTried = asked.isEmpty() ? !environment.waylandDisplay.isEmpty()
                                              : asked.contains(QLatin1String("wayland"));
    const bool xTried = asked.isEmpty() || asked.contains(QLatin1String("xcb"));
    if (waylandTried && !availablePlatforms.contains(QLatin1String("wayland"))) {
        return opening + QStringLiteral("this Wayland session needs Qt's Wayland plugin (the package qt6-wayland)")
               + (xTried ? QStringLiteral(", and no X display could be reached instead") : QString());
    }
    const bool noneExists = !asked.isEmpty() && std::none_of(asked.begin(), asked.end(), [&](const QString& name) {
        return availablePlatforms.contains(name);
    });
    if (noneExists) {
        return opening
               + QStringLiteral("Qt has no platform named \"%1\"; it has %2")
                     .arg(asked.join(QStringLiteral("\" or \"")), availablePlatforms.join(QStringLiteral(", ")));
    }
    if (!allNeedSessionDisplay(environment.platform))
        return opening + QStringLiteral("Qt's platform \"%1\" could not start").arg(asked.join(QStringLiteral(";")));
    return opening + QStringLiteral("the graphical session's display could not be reached");
}

QString preferredPlatforms(const SessionEnvironment& environment)
{
    const bool bothServers = !environment.display.isEmpty() && !environment.waylandDisplay.isEmpty();
    if (!kJudgesSessions || !environment.platform.isEmpty() || !bothServers)
        return {};
    return QStringLiteral("xcb;wayland");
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

std::unique_ptr<QApplication> openApplication(const CommandLine& commandLine, int& argc, char* argv[])
{
    const SessionEnvironment environment = sessionEnvironment(commandLine);
    const QString missing = missingSession(environment);
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return nullptr;
    }
    if (!kJudgesSessions)
        return std::make_unique<QApplication>(argc, argv);
    // Through the variable a user would set, so that a failed start's line reads what Qt tried.
    if (const QString platforms = preferredPlatforms(environment); !platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platforms.toLocal8Bit());
    const PlatformStartGuard guard;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace velmora::ui
