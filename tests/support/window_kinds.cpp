#include "window_kinds.h"

#include "start_window.h"
#include "window_openers.h"
#include "window_support.h"

#include <array>

namespace velmora::test_support {
namespace {

constexpr std::array<WindowKind, 14> kKinds{{
    {"TForm2", WindowRole::Start, Language::English, 0},
    {"TForm1", WindowRole::Main, Language::English, 0},
    {"TForm1Esp", WindowRole::Main, Language::Spanish, 0},
    {"TForm3", WindowRole::Step, Language::English, 1},
    {"TForm4", WindowRole::Step, Language::English, 2},
    {"TForm5", WindowRole::Step, Language::English, 3},
    {"TForm6", WindowRole::Step, Language::English, 4},
    {"TForm3esp", WindowRole::Step, Language::Spanish, 1},
    {"TForm4esp", WindowRole::Step, Language::Spanish, 2},
    {"TForm5esp", WindowRole::Step, Language::Spanish, 3},
    {"TForm6esp", WindowRole::Step, Language::Spanish, 4},
    {"TForm7", WindowRole::Results, Language::English, 0},
    {"TForm9", WindowRole::Trait, Language::English, 0},
    {"TForm9Esp", WindowRole::Trait, Language::Spanish, 0},
}};

} // namespace

const WindowKind* windowKindOf(const QString& objectName)
{
    for (const WindowKind& kind : kKinds) {
        if (objectName == QLatin1String(kind.className))
            return &kind;
    }
    return nullptr;
}

std::vector<WindowKind> windowKindsIn(WindowRole role)
{
    std::vector<WindowKind> kinds;
    for (const WindowKind& kind : kKinds) {
        if (kind.role == role)
            kinds.push_back(kind);
    }
    return kinds;
}

QWidget* openWindowOf(const WindowKind& kind, AInt& P2)
{
    switch (kind.role) {
    case WindowRole::Start:
        return ui::openWindow<ui::TForm2>(P2);
    case WindowRole::Main:
        return ui::openMainWindow(kind.language, P2);
    case WindowRole::Step:
        return ui::openStepWindow(kind.language, kind.step, P2);
    case WindowRole::Results:
        return ui::openResultsWindow(P2);
    case WindowRole::Trait:
        return ui::openTraitWindow(kind.language, P2);
    }
    return nullptr;
}

} // namespace velmora::test_support
