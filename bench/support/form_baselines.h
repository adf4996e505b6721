#pragma once

#include "core/descriptor_banks.h"

#include <QString>

class QWidget;

namespace velmora::bench {

// What each of the program's windows is measured against: its own Designer form, set up
// by the uic-generated code on a bare widget in the designed font, with its picture set
// as plain Qt sets one, and no logic, placement, fitting or language. Being built from
// the very form the window is built from, a baseline cannot drift from its window. Each
// opens shown and frees itself when closed, like the program's windows but its start
// window, which lives as long as the run.

// The start-up baseline: a bare window of the start window's size showing its picture.
QWidget* openBarePictureWindow();
QWidget* openStartForm();
QWidget* openMainForm();
// The fields show the bank's first nine descriptors: no draw.
QWidget* openStepForm(Language language, int step);
// The report is handed over ready-made.
QWidget* openResultsForm(const QString& report);
QWidget* openTraitForm();

} // namespace velmora::bench
