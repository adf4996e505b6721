#pragma once

#include "app/command_line.h"

#include <QString>

namespace velmora::ui {

// Whether the user names a widget style for this run: Qt's -style option on the command
// line, read before QApplication takes its own options off it, or QT_STYLE_OVERRIDE.
bool styleChosenByUser(const CommandLine& commandLine, const QString& styleOverride);
bool styleChosenByUser(const CommandLine& commandLine);

// The style the windows were designed and are checked in, on every Windows version: Qt
// 6.7 and later would give Windows 11 a style of its own, with other margins, sizes and
// focus marks, and the captions are fitted to this one. A style the user chose stays. Other
// systems keep their own style.
void keepDesignedStyle(bool chosenByUser);

// The name QStyleFactory knows the designed Windows style by.
inline constexpr char kDesignedWindowsStyle[] = "windowsvista";

} // namespace velmora::ui
