#pragma once

#include "window_kinds.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <string>
#include <vector>

class QApplication;

namespace velmora::bench {

// Arguments that make a fresh process of this program measure itself and print one
// line: the caller reruns the program with them.
// Start-up: one side of a kind opened as the process's first window, timed to the
// paint event and to the painted frame, in milliseconds.
QStringList freshStartupArguments(const std::string& kindName, Side side);
// Peak: one window of every kind left open, then the peak resident memory in MB.
QStringList freshPeakArguments(Side side);

// The name of the option that tells a fresh run its window kind.
inline constexpr char kKindOptionName[] = "kind";

// The options a fresh run is started with, kept out of the help.
QList<QCommandLineOption> freshRunOptions();

// Runs the measurement the options ask for and returns true; returns false for a
// normal run. The application has only just been made.
bool runFreshMeasurement(QApplication& app, const QCommandLineParser& parser);

// Runs this program afresh with those arguments and returns the figures it printed;
// throws when it fails or prints none.
std::vector<double> runFresh(const QStringList& arguments);

} // namespace velmora::bench
