#include "core_client.h"

#include "uia_core_api.h"

namespace uia {
namespace {

constexpr int kTreeScopeElement = 0x1;
constexpr int kAutomationElementModeFull = 0x1;

class NodeElement final : public Element {
public:
    // Takes over the node.
    NodeElement(const CoreApi& api, HUIANODE node) : api_(api), node_(node) {}
    NodeElement(const NodeElement&) = delete;
    NodeElement& operator=(const NodeElement&) = delete;
    ~NodeElement() override { api_.nodeRelease(node_); }

    HRESULT property(int propertyId, VARIANT* value) const override
    {
        return api_.getPropertyValue(node_, propertyId, value);
    }
    std::unique_ptr<Element> firstChild(HRESULT& result) const override
    {
        return step(NavigateDirection_FirstChild, result);
    }
    std::unique_ptr<Element> nextSibling(HRESULT& result) const override
    {
        return step(NavigateDirection_NextSibling, result);
    }
    std::unique_ptr<Element> parent(HRESULT& result) const override { return step(NavigateDirection_Parent, result); }

private:
    // The raw view (every element), asking for no properties: the node alone comes back, in
    // the first cell of the requested data.
    std::unique_ptr<Element> step(NavigateDirection direction, HRESULT& result) const
    {
        UiaCondition everything{ConditionType_True};
        UiaCacheRequest request{&everything, kTreeScopeElement, nullptr, 0, nullptr, 0, kAutomationElementModeFull};
        SAFEARRAY* data = nullptr;
        BSTR treeStructure = nullptr;
        result = api_.navigate(node_, direction, &everything, &request, &data, &treeStructure);
        SysFreeString(treeStructure);
        if (FAILED(result) || !data) {
            if (data)
                SafeArrayDestroy(data);
            return nullptr;
        }
        LONG first[2] = {0, 0};
        VARIANT cell;
        VariantInit(&cell);
        result = SafeArrayGetElement(data, first, &cell);
        HUIANODE found = nullptr;
        if (SUCCEEDED(result))
            result = api_.nodeFromVariant(&cell, &found);
        VariantClear(&cell);
        SafeArrayDestroy(data);
        if (FAILED(result) || !found)
            return nullptr;
        return std::make_unique<NodeElement>(api_, found);
    }

    const CoreApi& api_;
    HUIANODE node_;
};

class CoreClient final : public Client {
public:
    explicit CoreClient(const CoreApi& api) : api_(api) {}

    std::unique_ptr<Element> elementFromWindow(HWND window, HRESULT& result) const override
    {
        HUIANODE node = nullptr;
        result = api_.nodeFromHandle(window, &node);
        if (FAILED(result) || !node)
            return nullptr;
        return std::make_unique<NodeElement>(api_, node);
    }

    const char* name() const override { return "uiautomationcore.dll's node API (UiaNodeFromHandle)"; }

private:
    CoreApi api_;
};

template <typename Function>
void lookUp(HMODULE dll, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

} // namespace

std::unique_ptr<Client> makeCoreClient(std::string& failure)
{
    const HMODULE dll = LoadLibraryW(L"uiautomationcore.dll");
    if (!dll) {
        failure = "uiautomationcore.dll does not load";
        return nullptr;
    }
    CoreApi api;
    lookUp(dll, "UiaNodeFromHandle", api.nodeFromHandle);
    lookUp(dll, "UiaGetPropertyValue", api.getPropertyValue);
    lookUp(dll, "UiaNavigate", api.navigate);
    lookUp(dll, "UiaHUiaNodeFromVariant", api.nodeFromVariant);
    lookUp(dll, "UiaNodeRelease", api.nodeRelease);
    if (!api.complete()) {
        failure = "uiautomationcore.dll lacks part of the node API";
        return nullptr;
    }
    return std::make_unique<CoreClient>(api);
}

} // namespace uia
