#include "window_kinds.h"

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

} // namespace velmora::test_support
