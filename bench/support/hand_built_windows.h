#pragma once

#include "core/descriptor_banks.h"

#include <QString>

class QWidget;

namespace velmora::bench {

// Plain Qt equivalents of the program's windows, built in code: the same controls,
// captions, sizes, stretched picture and focused control (a focus frame is painted
// too), and no logic. Each opens shown and frees
// itself when closed, like the program's windows.

// The start-up baseline: a bare window of the start window's size showing its picture.
QWidget* openBarePictureWindow();
QWidget* openHandBuiltStartWindow();
QWidget* openHandBuiltMainWindow(Language language);
// The fields show the bank's first nine descriptors: no draw.
QWidget* openHandBuiltStepWindow(Language language, int step);
// The report is handed over ready-made.
QWidget* openHandBuiltResultsWindow(const QString& report);
QWidget* openHandBuiltTraitWindow(Language language);

} // namespace velmora::bench
