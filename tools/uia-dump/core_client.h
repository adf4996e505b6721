#pragma once
// The flat client API of uiautomationcore.dll (UiaNodeFromHandle, UiaNavigate,
// UiaGetPropertyValue): the layer under the COM client, which reaches the same providers.
#include "element.h"

#include <string>

namespace uia {

// nullptr, with what is missing in `failure`, where the DLL lacks the functions.
std::unique_ptr<Client> makeCoreClient(std::string& failure);

} // namespace uia
