#include "window_kinds.h"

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
    return ui::openWindowOf({kind.role, kind.language, kind.step}, P2);
}

} // namespace velmora::test_support
