#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace velmora::bench {

// The option's value as a positive whole number, or the fallback when the option is
// not given; any other value ends the program with a message and status 2.
int positiveNumber(const QCommandLineParser& parser, const QCommandLineOption& option, int fallback);

} // namespace velmora::bench
