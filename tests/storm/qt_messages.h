#pragma once

#include <string>
#include <vector>

namespace velmora::storm {

// From now on, warnings and worse from Qt are kept (and still printed): a user's
// action that makes the toolkit complain is a fault even when nothing crashes.
void watchQtMessages();

// The messages kept since the last call.
std::vector<std::string> takeQtMessages();

} // namespace velmora::storm
