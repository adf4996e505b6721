#include "window_openers.h"

#include "main_window.h"
#include "results_window.h"
#include "step_window.h"
#include "trait_window.h"
#include "window_support.h"

namespace velmora::ui {

QWidget* openMainWindow(Language language, AInt& P2)
{
    return openWindow<MainWindow>(language, P2);
}

QWidget* openStepWindow(Language language, int step, AInt& P2)
{
    return openWindow<StepWindow>(language, step, P2);
}

QWidget* openResultsWindow(const AInt& P2)
{
    return openWindow<TForm7>(P2);
}

QWidget* openTraitWindow(Language language, AInt& P2)
{
    return openWindow<TraitWindow>(language, P2);
}

} // namespace velmora::ui
