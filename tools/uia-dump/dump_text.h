#pragma once
// Text as the dump prints it: UTF-8, quoted, HRESULTs by name where UI Automation's
// clients meet them.
#include <windows.h>

#include <string>

namespace uia {

std::string utf8(const wchar_t* text, int length);
std::string utf8(const std::wstring& text);
std::wstring wide(const char* utf8Text);
// In double quotes, with quotes, backslashes and line breaks escaped.
std::string quoted(const std::string& text);
// "E_NOTIMPL", or "0x80004005" for one the dump has no name for.
std::string hresultText(HRESULT result);

} // namespace uia
