#pragma once

class QAbstractButton;

namespace velmora::test_support {

// Clicks with the mouse where a user would: tick boxes and options at their mark, on the left.
void clickWithMouse(QAbstractButton& button);

// Lets windows that closed themselves, and what they queued on the way, be destroyed.
void settleDeletions();

} // namespace velmora::test_support
