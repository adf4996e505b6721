#include "dump_text.h"

#include <cstdio>

namespace uia {
namespace {

struct NamedResult {
    unsigned long code;
    const char* name;
};

constexpr NamedResult kNamedResults[] = {
    {0x80004001, "E_NOTIMPL"},
    {0x80004002, "E_NOINTERFACE"},
    {0x80004005, "E_FAIL"},
    {0x80070057, "E_INVALIDARG"},
    {0x80040154, "REGDB_E_CLASSNOTREG"},
    {0x80040201, "UIA_E_ELEMENTNOTAVAILABLE"},
    {0x80131509, "UIA_E_INVALIDOPERATION"},
};

} // namespace

std::string utf8(const wchar_t* text, int length)
{
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string utf8(const std::wstring& text)
{
    return utf8(text.c_str(), static_cast<int>(text.size()));
}

std::wstring wide(const char* utf8Text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8Text, -1, nullptr, 0);
    if (size <= 1)
        return {};
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8Text, -1, out.data(), size);
    out.resize(static_cast<size_t>(size - 1));
    return out;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + '"';
}

std::string hresultText(HRESULT result)
{
    const auto code = static_cast<unsigned long>(result);
    char number[16];
    std::snprintf(number, sizeof number, "0x%08lx", code);
    for (const NamedResult& named : kNamedResults) {
        if (named.code == code)
            return named.name;
    }
    return number;
}

} // namespace uia
