#include "ui/kinds/window_kind_openers.h"

#include "ui/forms/start_window.h"
#include "ui/forms/window_openers.h"

namespace velmora::ui {
namespace {

// How a window of each role opens, indexed by the role: a role without its opener does
// not build.
struct RoleOpener {
    WindowRole role;
    QWidget* (*open)(const RegisteredKind& kind, AInt& P2);
};

constexpr RoleOpener kOpeners[] = {
    {WindowRole::Start, [](const RegisteredKind&, AInt& P2) { return openStartWindow(P2); }},
    {WindowRole::Main, [](const RegisteredKind& kind, AInt& P2) { return openMainWindow(kind.language, P2); }},
    {WindowRole::Step,
     [](const RegisteredKind& kind, AInt& P2) { return openStepWindow(kind.language, kind.step, P2); }},
    {WindowRole::Results, [](const RegisteredKind&, AInt& P2) { return openResultsWindow(P2); }},
    {WindowRole::Trait, [](const RegisteredKind& kind, AInt& P2) { return openTraitWindow(kind.language, P2); }},
};
static_assert(isIndexedByRole(kOpeners), "every role has its opener, in the order of WindowRole");

} // namespace

QWidget* openWindowOf(const RegisteredKind& kind, AInt& P2)
{
    return kOpeners[roleIndex(kind.role)].open(kind, P2);
}

QWidget* openStartWindow(AInt& P2)
{
    auto* window = new StartWindow(P2);
    window->show();
    return window;
}

} // namespace velmora::ui
