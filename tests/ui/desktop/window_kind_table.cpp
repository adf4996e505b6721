#include "window_kind_table.h"

#include "start_window.h"
#include "window_openers.h"
#include "window_support.h"

namespace velmora::ui::testing {
namespace {

constexpr Language en = Language::English;
constexpr Language es = Language::Spanish;

QWidget* openStart(AInt& P2)
{
    return openWindow<TForm2>(P2);
}

QWidget* openResults(AInt& P2)
{
    return openResultsWindow(P2);
}

template <Language kLanguage>
QWidget* openMain(AInt& P2)
{
    return openMainWindow(kLanguage, P2);
}

template <Language kLanguage, int kStep>
QWidget* openStep(AInt& P2)
{
    return openStepWindow(kLanguage, kStep, P2);
}

template <Language kLanguage>
QWidget* openTrait(AInt& P2)
{
    return openTraitWindow(kLanguage, P2);
}

} // namespace

const std::vector<WindowKind>& everyWindowKind()
{
    using E = EnterEffect;
    static const std::vector<WindowKind> kinds{
        {"TForm2", {496, 190}, {707, 299}, &openStart, "Button1", 0, E::OpensWindow, "TForm1", 0},
        {"TForm1", {548, 139}, {620, 294}, &openMain<en>, "Button1", 0, E::EndsProgram, nullptr, 0},
        {"TForm1Esp", {548, 139}, {620, 294}, &openMain<es>, "Button1", 0, E::EndsProgram, nullptr, 0},
        {"TForm3", {419, 170}, {614, 380}, &openStep<en, 1>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 1},
        {"TForm4", {483, 161}, {571, 374}, &openStep<en, 2>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 2},
        {"TForm5", {542, 197}, {609, 389}, &openStep<en, 3>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 3},
        {"TForm6", {459, 105}, {590, 389}, &openStep<en, 4>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 4},
        {"TForm3esp", {419, 170}, {614, 380}, &openStep<es, 1>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 1},
        {"TForm4esp", {483, 161}, {571, 374}, &openStep<es, 2>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 2},
        {"TForm5esp", {542, 197}, {609, 389}, &openStep<es, 3>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 3},
        {"TForm6esp", {459, 105}, {590, 389}, &openStep<es, 4>, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 4},
        {"TForm7", {541, 77}, {603, 468}, &openResults, "Button1", 1, E::Closes, nullptr, 0},
        {"TForm9", {545, 141}, {662, 248}, &openTrait<en>, "Button1", 0, E::OpensWindow, "TForm7", 0},
        {"TForm9Esp", {545, 141}, {662, 248}, &openTrait<es>, "Button1", 0, E::OpensWindow, "TForm7", 0},
    };
    return kinds;
}

void PrintTo(const WindowKind& kind, std::ostream* out)
{
    *out << kind.className;
}

std::string kindName(const ::testing::TestParamInfo<WindowKind>& info)
{
    return info.param.className;
}

} // namespace velmora::ui::testing
