#include "accessibility.h"

#include <QAccessibleWidget>

namespace velmora::ui {
namespace {

// Qt asks for each class of an object's ancestry, most derived first, and takes the first
// answer; it asks the factories installed last first.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // Reached only by plain QWidget windows (start, step, results, trait selection): Qt
    // would expose them as a client area ("filler" on AT-SPI, a pane on UI Automation),
    // and screen readers would not announce them as windows. A window, not a dialog: each
    // stands on its own, and Qt's AT-SPI bridge tells activations only of windows.
    if (className == QLatin1String("QWidget")) {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
        return nullptr;
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace velmora::ui
