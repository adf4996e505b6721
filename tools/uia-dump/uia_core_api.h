#pragma once
// UI Automation's flat client API in uiautomationcore.dll, the layer under the COM client:
// a node per element, its properties, and navigation to its neighbours. Declared here since
// MinGW-w64 10's uiautomationcoreapi.h does not compile as C++ and MinGW has no import
// library for the DLL; the functions are looked up in the DLL when the dump starts.
#include <windows.h>
#include <oleauto.h>

namespace uia {

DECLARE_HANDLE(HUIANODE);

enum NavigateDirection : int {
    NavigateDirection_Parent = 0,
    NavigateDirection_NextSibling = 1,
    NavigateDirection_FirstChild = 3,
};

enum ConditionType : int { ConditionType_True = 0 };

struct UiaCondition {
    ConditionType conditionType;
};

struct UiaCacheRequest {
    UiaCondition* viewCondition;
    int scope; // a TreeScope
    int* properties;
    int propertyCount;
    int* patterns;
    int patternCount;
    int automationElementMode; // 1: AutomationElementMode_Full
};

// The functions a dump needs, or nullptr for each the DLL does not export.
struct CoreApi {
    HRESULT(WINAPI* nodeFromHandle)(HWND window, HUIANODE* node) = nullptr;
    HRESULT(WINAPI* getPropertyValue)(HUIANODE node, int propertyId, VARIANT* value) = nullptr;
    HRESULT(WINAPI* navigate)
    (HUIANODE node, NavigateDirection direction, UiaCondition* condition, UiaCacheRequest* request,
     SAFEARRAY** requestedData, BSTR* treeStructure) = nullptr;
    HRESULT(WINAPI* nodeFromVariant)(VARIANT* value, HUIANODE* node) = nullptr;
    BOOL(WINAPI* nodeRelease)(HUIANODE node) = nullptr;

    bool complete() const { return nodeFromHandle && getPropertyValue && navigate && nodeFromVariant && nodeRelease; }
};

} // namespace uia
