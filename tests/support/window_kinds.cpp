#include "window_kinds.h"

#include "ui/windows/start_window.h"
#include "ui/windows/window_openers.h"

namespace velmora::test_support {

const WindowKind* windowKindOf(const QString& objectName)
{
    for (const WindowKind& kind : everyWindowKind()) {
        if (objectName == QLatin1String(kind.className))
            return &kind;
    }
    return nullptr;
}

std::vector<WindowKind> windowKindsIn(WindowRole role)
{
    std::vector<WindowKind> kinds;
    for (const WindowKind& kind : everyWindowKind()) {
        if (kind.role == role)
            kinds.push_back(kind);
    }
    return kinds;
}

QWidget* openWindowOf(const WindowKind& kind, AInt& P2)
{
    switch (kind.role) {
    case WindowRole::Start:
        return openStartWindow(P2);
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

QWidget* openStartWindow(AInt& P2)
{
    auto* window = new ui::StartWindow(P2);
    window->show();
    return window;
}

} // namespace velmora::test_support
