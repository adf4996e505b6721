#pragma once

class QWidget;

namespace velmora::ui {

// Makes a window leave the maximised and full-screen states as soon as anything sets
// them, the window itself or the compositor: the window keeps its fixed size, so in
// either state it would only stand smaller than the state claims. Where the compositor
// holds the window in full screen all the same, it stays there at its designed size.
// Lives as long as the window. Only on Wayland, the one platform where it is needed.
// What Qt and weston do at each step, and so why a maximised window is let grow for one
// frame at the compositor's size first: GuardedWindow, in window_state_guard.cpp.
void refuseMaximisedAndFullScreen(QWidget& window);

} // namespace velmora::ui
