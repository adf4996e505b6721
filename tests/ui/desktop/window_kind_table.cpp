#include "window_kind_table.h"

#include "start_window.h"
#include "window_openers.h"
#include "window_support.h"

namespace velmora::ui::testing {

const std::vector<WindowKind>& everyWindowKind()
{
    using E = EnterEffect;
    constexpr Language en = Language::English;
    constexpr Language es = Language::Spanish;
    static const std::vector<WindowKind> kinds{
        {"TForm2", {496, 190}, {707, 299}, [](AInt& P2) -> QWidget* { return openWindow<TForm2>(P2); },
         "Button1", 0, E::OpensWindow, "TForm1", 0},
        {"TForm1", {548, 139}, {620, 294}, [](AInt& P2) { return openMainWindow(en, P2); },
         "Button1", 0, E::EndsProgram, nullptr, 0},
        {"TForm1Esp", {548, 139}, {620, 294}, [](AInt& P2) { return openMainWindow(es, P2); },
         "Button1", 0, E::EndsProgram, nullptr, 0},
        {"TForm3", {419, 170}, {614, 380}, [](AInt& P2) { return openStepWindow(en, 1, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 1},
        {"TForm4", {483, 161}, {571, 374}, [](AInt& P2) { return openStepWindow(en, 2, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 2},
        {"TForm5", {542, 197}, {609, 389}, [](AInt& P2) { return openStepWindow(en, 3, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 3},
        {"TForm6", {459, 105}, {590, 389}, [](AInt& P2) { return openStepWindow(en, 4, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 4},
        {"TForm3esp", {419, 170}, {614, 380}, [](AInt& P2) { return openStepWindow(es, 1, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 1},
        {"TForm4esp", {483, 161}, {571, 374}, [](AInt& P2) { return openStepWindow(es, 2, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 2},
        {"TForm5esp", {542, 197}, {609, 389}, [](AInt& P2) { return openStepWindow(es, 3, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 3},
        {"TForm6esp", {459, 105}, {590, 389}, [](AInt& P2) { return openStepWindow(es, 4, P2); },
         "Button1", 0, E::StoresFirstPoleAndCloses, nullptr, 4},
        {"TForm7", {541, 77}, {603, 468}, [](AInt& P2) { return openResultsWindow(P2); },
         "Button1", 1, E::Closes, nullptr, 0},
        {"TForm9", {545, 141}, {662, 248}, [](AInt& P2) { return openTraitWindow(en, P2); },
         "Button1", 0, E::OpensWindow, "TForm7", 0},
        {"TForm9Esp", {545, 141}, {662, 248}, [](AInt& P2) { return openTraitWindow(es, P2); },
         "Button1", 0, E::OpensWindow, "TForm7", 0},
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
