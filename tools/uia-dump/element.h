#pragma once
// One element of a UI Automation tree, whichever client API reached it.

#include <memory>
#include <windows.h>
#include <oleauto.h>

namespace uia {

class Element {
public:
    virtual ~Element() = default;
    // The property's current value; the caller clears the variant.
    virtual HRESULT property(int propertyId, VARIANT* value) const = 0;
    // The element's first child, next sibling or parent in the raw view: nullptr with
    // S_OK where there is none, nullptr with the failure where the API failed.
    virtual std::unique_ptr<Element> firstChild(HRESULT& result) const = 0;
    virtual std::unique_ptr<Element> nextSibling(HRESULT& result) const = 0;
    virtual std::unique_ptr<Element> parent(HRESULT& result) const = 0;
};

// A client API: the element of a top-level window, as a screen reader first asks for it.
class Client {
public:
    virtual ~Client() = default;
    virtual std::unique_ptr<Element> elementFromWindow(HWND window, HRESULT& result) const = 0;
    // The name the dump prints for this API.
    virtual const char* name() const = 0;
};

} // namespace uia
