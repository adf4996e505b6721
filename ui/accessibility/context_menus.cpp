#include "ui/accessibility/context_menus.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace velmora::ui {

bool isContextMenu(const QMenu& menu)
{
    const QObjectList owners = menu.menuAction()->associatedObjects();
    return std::none_of(owners.begin(), owners.end(), [](const QObject* owner) {
        return qobject_cast<const QMenuBar*>(owner) != nullptr || qobject_cast<const QMenu*>(owner) != nullptr;
    });
}

} // namespace velmora::ui
