#include "window_kind_table.h"

#include <stdexcept>

namespace velmora::ui::testing {

const std::vector<WindowKind>& everyWindowKind()
{
    using E = EnterEffect;
    static const std::vector<WindowKind> kinds{
        {"TForm2", {496, 190}, {707, 299}, "Button1", 0, E::OpensWindow, "TForm1"},
        {"TForm1", {548, 139}, {620, 294}, "Button1", 0, E::EndsProgram, nullptr},
        {"TForm1Esp", {548, 139}, {620, 294}, "Button1", 0, E::EndsProgram, nullptr},
        {"TForm3", {419, 170}, {614, 380}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm4", {483, 161}, {571, 374}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm5", {542, 197}, {609, 389}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm6", {459, 105}, {590, 389}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm3esp", {419, 170}, {614, 380}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm4esp", {483, 161}, {571, 374}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm5esp", {542, 197}, {609, 389}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm6esp", {459, 105}, {590, 389}, "Button1", 0, E::StoresFirstPoleAndCloses, nullptr},
        {"TForm7", {541, 77}, {603, 468}, "Button1", 1, E::Closes, nullptr},
        {"TForm9", {545, 141}, {662, 248}, "Button1", 0, E::OpensWindow, "TForm7"},
        {"TForm9Esp", {545, 141}, {662, 248}, "Button1", 0, E::OpensWindow, "TForm7"},
    };
    return kinds;
}

const test_support::WindowKind& WindowKind::programKind() const
{
    const test_support::WindowKind* kind = test_support::windowKindOf(QLatin1String(className));
    if (kind == nullptr)
        throw std::logic_error(std::string("no window class named ") + className);
    return *kind;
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
