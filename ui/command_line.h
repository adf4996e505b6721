#pragma once

#include <optional>

namespace velmora::ui {

// Answers --help and --version on stdout, as desktop programs do, and gives the exit
// status; nullopt when neither was asked for. Every other argument is left alone.
std::optional<int> answerInformationRequest(int argc, char* argv[]);

} // namespace velmora::ui
