#include "ui/forms/window_openers.h"

#include "ui/forms/main_window.h"
#include "ui/forms/results_window.h"
#include "ui/forms/step_window.h"
#include "ui/forms/trait_window.h"

#include <utility>

namespace velmora::ui {
namespace {

template <typename Window, typename... Args>
Window* openWindow(Args&&... args)
{
    auto* window = new Window(std::forward<Args>(args)...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace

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
    return openWindow<ResultsWindow>(P2);
}

QWidget* openTraitWindow(Language language, AInt& P2)
{
    return openWindow<TraitWindow>(language, P2);
}

} // namespace velmora::ui
