#include "app/command_line.h"

#include "app/app_setup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>

namespace velmora::ui {
namespace {

// Qt's own options that take the next argument as their value (QGuiApplication's and
// QApplication's, X11's among them). Known to the parser so that such a value is never read
// as a request (-style -v), and left out of the help, which shows the program's own.
constexpr std::array<const char*, 16> kQtOptionsWithValue{
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "style",
    "stylesheet",    "display",
    "geometry",      "title",
    "name",          "visual",
};

constexpr char kHelp[] = "help";
constexpr char kVersion[] = "version";

// The one description of the command line, for reading it and for its help text.
void describeCommandLine(QCommandLineParser& parser)
{
    // As Qt reads its own: -reverse is one word, not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("A questionnaire that finds your four Jungian preferences."));
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QLatin1String(kHelp)}, QStringLiteral("Displays this help.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QLatin1String(kVersion)},
                                        QStringLiteral("Displays version information.")));
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

InformationRequest requestNamedBy(const QString& optionName)
{
    if (optionName == QLatin1String("h") || optionName == QLatin1String(kHelp))
        return InformationRequest::Help;
    if (optionName == QLatin1String("v") || optionName == QLatin1String(kVersion))
        return InformationRequest::Version;
    return InformationRequest::None;
}

InformationRequest firstRequestIn(const QCommandLineParser& parser)
{
    for (const QString& name : parser.optionNames()) { // in the order given
        const InformationRequest request = requestNamedBy(name);
        if (request != InformationRequest::None)
            return request;
    }
    return InformationRequest::None;
}

QString helpText()
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    return parser.helpText();
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return {}; // the usual start costs nothing here
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Unknown options make parse() return false; they are ignored, and what is known is
    // read all the same.
    parser.parse(QStringList{QStringLiteral("velmora")} + arguments);
    CommandLine commandLine;
    commandLine.request = firstRequestIn(parser);
    commandLine.platform = parser.value(QStringLiteral("platform"));
    commandLine.style = parser.value(QStringLiteral("style"));
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    commandLine.qtArgumentCount = 1 + static_cast<int>(end < 0 ? arguments.size() : end);
    return commandLine;
}

CommandLine readCommandLine(int argc, const char* const argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine = readCommandLine(arguments);
    // A program may be started with no name at all (argc 0): Qt is given nothing then either.
    commandLine.qtArgumentCount = std::min(commandLine.qtArgumentCount, std::max(argc, 0));
    return commandLine;
}

std::optional<int> answerInformationRequest(const CommandLine& commandLine, int argc, char* argv[])
{
    switch (commandLine.request) {
    case InformationRequest::None:
        return std::nullopt;
    case InformationRequest::Help: {
        // A core application names the program in the help text, and needs no display.
        const QCoreApplication reader(argc, argv);
        nameApplication();
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    case InformationRequest::Version:
        nameApplication();
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace velmora::ui
