#pragma once

#include "window_kinds.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <functional>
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

// The name of the option that picks a window kind, shared with the bench's own options.
inline constexpr char kKindOptionName[] = "kind";

// The options a fresh run is started with, kept out of the bench's help.
QList<QCommandLineOption> freshRunOptions();

// Runs the measurement the options ask for and returns true; returns false for a
// normal run. The application has only just been made.
bool runFreshMeasurement(QApplication& app, const QCommandLineParser& parser);

// Reruns this program `runs` times per side, in turns. Figure i of every run of a
// side lands in that side's column i.
struct FreshFigures {
    std::vector<std::vector<double>> ours;
    std::vector<std::vector<double>> baseline;
};
FreshFigures rerunInTurns(const std::function<QStringList(Side)>& arguments, int runs);

} // namespace velmora::bench
