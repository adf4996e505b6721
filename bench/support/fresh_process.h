#pragma once

#include "window_kinds.h"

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

// Runs the arguments' measurement when they ask for one and returns true; returns
// false for a normal run. The application has only just been made.
bool runFreshMeasurement(QApplication& app, const QStringList& arguments);

// Reruns this program `runs` times per side, in turns. Figure i of every run of a
// side lands in that side's column i.
struct FreshFigures {
    std::vector<std::vector<double>> ours;
    std::vector<std::vector<double>> handBuilt;
};
FreshFigures rerunInTurns(const std::function<QStringList(Side)>& arguments, int runs);

} // namespace velmora::bench
