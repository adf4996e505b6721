#pragma once

namespace velmora::bench {

// Call before the QApplication is made: windows are then created and painted for
// real with no display attached, the same on a desktop, a server and CI.
void useOffscreenPlatform();

} // namespace velmora::bench
