#pragma once

#include <QString>
#include <QStringList>

namespace velmora::ui {

// Whether the user names a widget style for this run: Qt's -style option (one dash or
// two, its value apart or after "=") before any "--", or QT_STYLE_OVERRIDE. Read before
// QApplication takes its own options off the command line.
bool styleChosenByUser(const QStringList& arguments, const QString& styleOverride);
bool styleChosenByUser(int argc, char* argv[]);

// The style the windows were designed and are checked in, on every Windows version: Qt
// 6.7 and later would give Windows 11 a style of its own, with other margins, sizes and
// focus marks, and the captions are fitted to this one. A style the user chose stays. Other
// systems keep their own style.
void keepDesignedStyle(bool chosenByUser);

// The name QStyleFactory knows the designed Windows style by.
inline constexpr char kDesignedWindowsStyle[] = "windowsvista";

} // namespace velmora::ui
