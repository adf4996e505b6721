#include "element_line.h"

#include "dump_text.h"

#include <uiautomationclient.h>

namespace uia {
namespace {

struct ControlTypeName {
    int id;
    const char* name;
};

// UIA_ButtonControlTypeId (50000) onwards, in the order of the ids.
constexpr ControlTypeName kControlTypes[] = {
    {50000, "Button"},      {50001, "Calendar"},    {50002, "CheckBox"},  {50003, "ComboBox"},
    {50004, "Edit"},        {50005, "Hyperlink"},   {50006, "Image"},     {50007, "ListItem"},
    {50008, "List"},        {50009, "Menu"},        {50010, "MenuBar"},   {50011, "MenuItem"},
    {50012, "ProgressBar"}, {50013, "RadioButton"}, {50014, "ScrollBar"}, {50015, "Slider"},
    {50016, "Spinner"},     {50017, "StatusBar"},   {50018, "Tab"},       {50019, "TabItem"},
    {50020, "Text"},        {50021, "ToolBar"},     {50022, "ToolTip"},   {50023, "Tree"},
    {50024, "TreeItem"},    {50025, "Custom"},      {50026, "Group"},     {50027, "Thumb"},
    {50028, "DataGrid"},    {50029, "DataItem"},    {50030, "Document"},  {50031, "SplitButton"},
    {50032, "Window"},      {50033, "Pane"},        {50034, "Header"},    {50035, "HeaderItem"},
    {50036, "Table"},       {50037, "TitleBar"},    {50038, "Separator"}, {50039, "SemanticZoom"},
    {50040, "AppBar"},
};

constexpr const char* kToggleStates[] = {"off", "on", "indeterminate"};

enum class Shown { Text, Flag, Culture, ToggleState };

struct Property {
    int id;
    const char* label;
    Shown shown;
};

// After the control type and name, in this order.
constexpr Property kProperties[] = {
    {UIA_HelpTextPropertyId, "help", Shown::Text},
    {UIA_FullDescriptionPropertyId, "description", Shown::Text},
    {UIA_AutomationIdPropertyId, "id", Shown::Text},
    {UIA_ValueValuePropertyId, "value", Shown::Text},
    {UIA_ToggleToggleStatePropertyId, "toggle", Shown::ToggleState},
    {UIA_SelectionItemIsSelectedPropertyId, "selected", Shown::Flag},
    {UIA_CulturePropertyId, "culture", Shown::Culture},
    {UIA_IsKeyboardFocusablePropertyId, "focusable", Shown::Flag},
    {UIA_HasKeyboardFocusPropertyId, "focused", Shown::Flag},
};

std::string controlTypeName(int id)
{
    for (const ControlTypeName& type : kControlTypes) {
        if (type.id == id)
            return type.name;
    }
    return "ControlType" + std::to_string(id);
}

std::string cultureName(LCID culture)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = LCIDToLocaleName(culture, name, LOCALE_NAME_MAX_LENGTH, 0);
    return length > 1 ? utf8(name, length - 1) : std::to_string(culture);
}

// The value as the dump shows it after "label=", "" for no value (an empty variant or text,
// a false flag, culture 0, UI Automation's reserved "not supported" object), "yes" for a
// true flag.
std::string shown(const VARIANT& value, Shown how)
{
    switch (value.vt) {
    case VT_BSTR: {
        const int length = value.bstrVal ? static_cast<int>(SysStringLen(value.bstrVal)) : 0;
        return length > 0 ? quoted(utf8(value.bstrVal, length)) : "";
    }
    case VT_BOOL:
        return value.boolVal != VARIANT_FALSE ? "yes" : "";
    case VT_I4:
        if (how == Shown::ToggleState && value.lVal >= 0 && value.lVal <= 2)
            return kToggleStates[value.lVal];
        if (how == Shown::Culture)
            return value.lVal == 0 ? "" : cultureName(static_cast<LCID>(value.lVal));
        return std::to_string(value.lVal);
    default:
        return "";
    }
}

std::string propertyText(const Element& element, const Property& property)
{
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = element.property(property.id, &value);
    std::string text = FAILED(result) ? hresultText(result) : shown(value, property.shown);
    VariantClear(&value);
    return text;
}

std::string typeAndName(const Element& element)
{
    VARIANT type;
    VariantInit(&type);
    HRESULT result = element.property(UIA_ControlTypePropertyId, &type);
    std::string line = FAILED(result)     ? "<type " + hresultText(result) + ">"
                       : type.vt == VT_I4 ? controlTypeName(type.lVal)
                                          : "<no type>";
    VariantClear(&type);

    VARIANT name;
    VariantInit(&name);
    result = element.property(UIA_NamePropertyId, &name);
    if (FAILED(result))
        line += " <name " + hresultText(result) + ">";
    else if (name.vt == VT_BSTR && name.bstrVal)
        line += " " + quoted(utf8(name.bstrVal, static_cast<int>(SysStringLen(name.bstrVal))));
    else
        line += " <no name>";
    VariantClear(&name);
    return line;
}

} // namespace

std::string describe(const Element& element)
{
    std::string line = typeAndName(element);
    for (const Property& property : kProperties) {
        const std::string text = propertyText(element, property);
        if (text == "yes")
            line += std::string(" ") + property.label;
        else if (!text.empty())
            line += std::string(" ") + property.label + "=" + text;
    }
    return line;
}

bool hasKeyboardFocus(const Element& element)
{
    VARIANT focused;
    VariantInit(&focused);
    const HRESULT result = element.property(UIA_HasKeyboardFocusPropertyId, &focused);
    const bool yes = SUCCEEDED(result) && focused.vt == VT_BOOL && focused.boolVal != VARIANT_FALSE;
    VariantClear(&focused);
    return yes;
}

} // namespace uia
