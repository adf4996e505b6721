#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::ui {

// What the command line asks of the program itself. Everything else on it belongs to Qt
// (-reverse, -stylesheet FILE, -platformtheme NAME, ...) or is ignored.
enum class InformationRequest { None, Help, Version };

// The command line, read once before any application object exists, by every part of the
// start that needs it: the program's own requests, and the two of Qt's options that are
// decided before Qt reads them (the platform for the display check, the style kept on
// Windows). Qt's options are single-dash words, -platform NAME as --platform NAME; what
// follows "--" is no option, and unknown options are ignored.
struct CommandLine {
    InformationRequest request = InformationRequest::None; // the first of -h/--help, -v/--version
    QString platform;        // Qt's -platform NAME, the last one given; empty when none is
    QString style;           // Qt's -style NAME or -style=NAME, the last one given; empty when none is
    int qtArgumentCount = 1; // the program's name and the arguments before "--": all Qt is given
};

// The arguments without the program's name.
CommandLine readCommandLine(const QStringList& arguments);
CommandLine readCommandLine(int argc, const char* const argv[]);

// Answers --help and --version on stdout, as desktop programs do, and gives the exit
// status; nullopt when neither was asked for. Every other argument is left to Qt.
std::optional<int> answerInformationRequest(const CommandLine& commandLine, int argc, char* argv[]);

} // namespace velmora::ui
