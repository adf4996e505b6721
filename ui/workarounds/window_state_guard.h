#pragma once

class QWidget;

namespace velmora::ui {

// Makes a window leave the maximised and full-screen states as soon as anything sets
// them: the window keeps its fixed size, so in either state it would only stand smaller
// than the state claims. Lives as long as the window.
void refuseMaximisedAndFullScreen(QWidget& window);

} // namespace velmora::ui
