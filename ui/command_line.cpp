#include "command_line.h"

#include "app_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace velmora::ui {

std::optional<int> answerInformationRequest(int argc, char* argv[])
{
    if (argc < 2)
        return std::nullopt; // the usual start costs nothing here
    // A core application reads the arguments the way Qt does, and needs no display.
    const QCoreApplication reader(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A questionnaire that finds your four Jungian preferences."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unknown arguments are no error: the program reads no command line of its own.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace velmora::ui
