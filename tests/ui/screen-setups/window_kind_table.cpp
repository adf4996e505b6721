/*
 * Maps a window's role to its first push button, the Tab presses that reach it and the effect of
 * Enter there; language and step change nothing.
 */
#include "window_kind_table.h"

#include "gui_test_support.h"

namespace velmora::ui::gui_test {

FirstButton firstButtonOf(const WindowKind& kind)
{
    using test_support::WindowRole;
    switch (kind.role) {
    case WindowRole::Start:
        return {"Button1", 0, EnterEffect::OpensWindow, windowClass(WindowRole::Main, Language::English)};
    case WindowRole::Main:
        return {"Button1", 0, EnterEffect::EndsProgram, {}};
    case WindowRole::Step:
        return {"Button1", 0, EnterEffect::StoresFirstPoleAndCloses, {}};
    case WindowRole::Results:
        return {"Button1", 1, EnterEffect::Closes, {}};
    case WindowRole::Trait:
        // Either language's selection reports in the one, English, results window.
        return {"Button1", 0, EnterEffect::OpensWindow, windowClass(WindowRole::Results, Language::English)};
    }
    // Only a role outside the listed cases gets here, and its result has a null button name.
    return {};
}

} // namespace velmora::ui::gui_test
