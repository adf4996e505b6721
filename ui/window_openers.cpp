#include "window_openers.h"

#include "main_window.h"
#include "results_window.h"
#include "step_window.h"
#include "trait_window.h"
#include "window_support.h"

#include <array>

namespace velmora::ui {
namespace {

template <typename Window>
QWidget* openStep(AInt& P2)
{
    return openWindow<Window>(P2);
}

using StepOpener = QWidget* (*)(AInt&);
constexpr std::array<StepOpener, 4> kEnglishSteps{&openStep<TForm3>, &openStep<TForm4>, &openStep<TForm5>,
                                                  &openStep<TForm6>};
constexpr std::array<StepOpener, 4> kSpanishSteps{&openStep<TForm3esp>, &openStep<TForm4esp>,
                                                  &openStep<TForm5esp>, &openStep<TForm6esp>};

} // namespace

QWidget* openMainWindow(Language language, AInt& P2)
{
    if (language == Language::Spanish)
        return openWindow<TForm1Esp>(P2);
    return openWindow<TForm1>(P2);
}

QWidget* openStepWindow(Language language, int step, AInt& P2)
{
    const auto& steps = language == Language::Spanish ? kSpanishSteps : kEnglishSteps;
    return steps.at(static_cast<std::size_t>(step - 1))(P2);
}

QWidget* openResultsWindow(const AInt& P2)
{
    return openWindow<TForm7>(P2);
}

QWidget* openTraitWindow(Language language, AInt& P2)
{
    if (language == Language::Spanish)
        return openWindow<TForm9Esp>(P2);
    return openWindow<TForm9>(P2);
}

} // namespace velmora::ui
