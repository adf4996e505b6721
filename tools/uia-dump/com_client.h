#pragma once
// The COM client (CUIAutomation), as screen readers on Windows use it.
#include "element.h"

#include <string>

namespace uia {

// nullptr, with what failed in `failure`, where COM cannot make the client.
std::unique_ptr<Client> makeComClient(std::string& failure);

} // namespace uia
