#pragma once

#include <QStringList>

#include <optional>

namespace velmora::ui {

// What the command line asks of the program itself. Everything else on it belongs to Qt
// (-reverse, -stylesheet FILE, -platformtheme NAME, ...) or is ignored.
enum class InformationRequest { None, Help, Version };

// Only the exact words --help, -h, --version and -v ask; the first one found answers.
// Qt's options are single-dash words that Qt's own parser would split into letters
// (-reverse into -r -e -v ...), so they are matched whole, and the value after one of
// Qt's options that takes a value is never read as a request.
InformationRequest informationRequestIn(const QStringList& arguments);

// Answers --help and --version on stdout, as desktop programs do, and gives the exit
// status; nullopt when neither was asked for. Every other argument is left to Qt.
std::optional<int> answerInformationRequest(int argc, char* argv[]);

} // namespace velmora::ui
