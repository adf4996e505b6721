/*
 * Answers --help and --version before any window is opened. The arguments are copied into a list
 * and scanned from left to right, stepping over values that belong to Qt's options, until one asks
 * for something. The answer goes to stdout with status 0, while nullopt tells the caller to go on
 * with a normal start.
 */
#include "app/command_line.h"

#include "app/app_setup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace velmora::ui {
namespace {

// Qt's own options that take the next argument as their value (QGuiApplication's and
// QApplication's, X11's among them); Qt accepts them with one dash or two.
constexpr std::array<const char*, 16> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",    "session",       "style",    "stylesheet",    "display",
    "geometry",    "title",           "name",          "visual"};

// The whole word is compared after its dashes are cut off, so "-style" and "--style" both match.
// "-style=x" leaves "style=x", which does not: its value sits in the same word, and no next
// argument has to be skipped.
bool takesValue(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    for (const char* option : kQtOptionsWithValue) {
        if (name == QLatin1String(option))
            return true;
    }
    return false;
}

// Case counts and nothing is shortened or split, so "-V", "-help" and "-hv" all give None.
InformationRequest requestNamedBy(const QString& argument)
{
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
        return InformationRequest::Help;
    if (argument == QLatin1String("--version") || argument == QLatin1String("-v"))
        return InformationRequest::Version;
    return InformationRequest::None;
}

// This parser is never handed the arguments; it only lays out the text. A spelling changed here
// must be changed in requestNamedBy too.
QString helpText()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A questionnaire that finds your four Jungian preferences."));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Displays version information.")));
    return parser.helpText();
}

} // namespace

InformationRequest informationRequestIn(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break; // what follows is no option
        // With the loop's own step this passes over two arguments: in "-title --help -v", i goes
        // from 0 to 2 and the answer is Version. An option standing last simply ends the loop.
        if (takesValue(argument)) {
            ++i;
            continue;
        }
        const InformationRequest request = requestNamedBy(argument);
        if (request != InformationRequest::None)
            return request;
    }
    return InformationRequest::None;
}

std::optional<int> answerInformationRequest(int argc, char* argv[])
{
    if (argc < 2)
        return std::nullopt; // the usual start costs nothing here
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    switch (informationRequestIn(arguments)) {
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
        // No application object is needed here, because Qt keeps the name and version as static
        // settings.
        nameApplication();
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace velmora::ui
