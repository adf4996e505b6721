#pragma once

class QMenu;

namespace velmora::ui {

// A menu opened over a control (a field's context menu), not from a menu bar or a menu.
bool isContextMenu(const QMenu& menu);

} // namespace velmora::ui
