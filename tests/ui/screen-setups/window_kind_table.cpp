#include "window_kind_table.h"

namespace velmora::ui::gui_test {

FirstButton firstButtonOf(const WindowKind& kind)
{
    using test_support::windowKind;
    using test_support::WindowRole;
    switch (kind.role) {
    case WindowRole::Start:
        return {"Button1", 0, EnterEffect::OpensWindow, windowKind(WindowRole::Main, Language::English).className};
    case WindowRole::Main:
        return {"Button1", 0, EnterEffect::EndsProgram, nullptr};
    case WindowRole::Step:
        return {"Button1", 0, EnterEffect::StoresFirstPoleAndCloses, nullptr};
    case WindowRole::Results:
        return {"Button1", 1, EnterEffect::Closes, nullptr};
    case WindowRole::Trait:
        // Either language's selection reports in the one, English, results window.
        return {"Button1", 0, EnterEffect::OpensWindow, windowKind(WindowRole::Results, Language::English).className};
    }
    return {};
}

} // namespace velmora::ui::gui_test
