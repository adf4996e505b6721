#include "com_client.h"

#include "dump_text.h"
#include "uia_client.h"

namespace uia {
namespace {

class ComElement final : public Element {
public:
    // Takes over one reference to each.
    ComElement(IUIAutomationElement* element, IUIAutomationTreeWalker* walker) : element_(element), walker_(walker) {}
    ComElement(const ComElement&) = delete;
    ComElement& operator=(const ComElement&) = delete;
    ~ComElement() override
    {
        element_->Release();
        walker_->Release();
    }

    HRESULT property(int propertyId, VARIANT* value) const override
    {
        return element_->GetCurrentPropertyValue(propertyId, value);
    }
    std::unique_ptr<Element> firstChild(HRESULT& result) const override
    {
        return step(&IUIAutomationTreeWalker::GetFirstChildElement, result);
    }
    std::unique_ptr<Element> nextSibling(HRESULT& result) const override
    {
        return step(&IUIAutomationTreeWalker::GetNextSiblingElement, result);
    }
    std::unique_ptr<Element> parent(HRESULT& result) const override
    {
        return step(&IUIAutomationTreeWalker::GetParentElement, result);
    }

private:
    using Step = HRESULT (STDMETHODCALLTYPE IUIAutomationTreeWalker::*)(IUIAutomationElement*, IUIAutomationElement**);

    std::unique_ptr<Element> step(Step move, HRESULT& result) const
    {
        IUIAutomationElement* next = nullptr;
        result = (walker_->*move)(element_, &next);
        if (FAILED(result) || !next)
            return nullptr;
        walker_->AddRef();
        return std::make_unique<ComElement>(next, walker_);
    }

    IUIAutomationElement* element_;
    IUIAutomationTreeWalker* walker_;
};

class ComClient final : public Client {
public:
    explicit ComClient(IUIAutomation* automation) : automation_(automation) {}
    ComClient(const ComClient&) = delete;
    ComClient& operator=(const ComClient&) = delete;
    ~ComClient() override { automation_->Release(); }

    std::unique_ptr<Element> elementFromWindow(HWND window, HRESULT& result) const override
    {
        IUIAutomationTreeWalker* walker = nullptr;
        result = automation_->get_RawViewWalker(&walker);
        if (FAILED(result) || !walker)
            return nullptr;
        IUIAutomationElement* element = nullptr;
        result = automation_->ElementFromHandle(window, &element);
        if (FAILED(result) || !element) {
            walker->Release();
            return nullptr;
        }
        return std::make_unique<ComElement>(element, walker);
    }

    const char* name() const override { return "IUIAutomation (CLSID_CUIAutomation)"; }

private:
    IUIAutomation* automation_;
};

} // namespace

std::unique_ptr<Client> makeComClient(std::string& failure)
{
    IUIAutomation* automation = nullptr;
    const HRESULT result = CoCreateInstance(kClsidCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, kIidIUIAutomation,
                                            reinterpret_cast<void**>(&automation));
    if (FAILED(result) || !automation) {
        failure = "CoCreateInstance(CLSID_CUIAutomation): " + hresultText(result);
        return nullptr;
    }
    return std::make_unique<ComClient>(automation);
}

} // namespace uia
