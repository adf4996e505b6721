// Prints what a Windows screen reader is told about a program's windows through UI
// Automation: every element's control type, name, help text, automation id, value, toggle
// and selection state, culture and keyboard focus.
//
//   uia_dump [--api com|core] windows        the visible top-level windows: handle, class, title
//   uia_dump [--api com|core] window TITLE   the element of the first visible window whose title
//                                            starts with TITLE, alone
//   uia_dump [--api com|core] tree TITLE     that element and every element under it, one a line
//   uia_dump [--api com|core] focus TITLE    the element of that window that has the focus, and
//                                            its ancestors
//
// It asks through the COM client (CUIAutomation), as screen readers do, and where COM cannot
// make that client (Wine 8.0 had none; Wine 10 has one) through uiautomationcore.dll's node
// API under it; --api picks one. A failed call is printed with its HRESULT in place of the value,
// so the output shows how far an automation stack gets.
#include "com_client.h"
#include "core_client.h"
#include "dump_text.h"
#include "element_line.h"

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using uia::Element;

constexpr int kMaxDepth = 16;
constexpr int kMaxChildren = 200;
// What UI Automation asks a window for in WM_GETOBJECT (uiautomationcoreapi.h).
constexpr LPARAM kUiaRootObjectId = -25;

void print(int depth, const std::string& line)
{
    std::printf("%*s%s\n", depth * 2, "", line.c_str());
    // Line by line: where a call never returns, the output still shows how far it got.
    std::fflush(stdout);
}

// Calls visit(element, depth) for every element under `parent`, depth first, in the raw view.
template <typename Visit>
void forEachDescendant(const Element& parent, int depth, const Visit& visit)
{
    if (depth > kMaxDepth) {
        print(depth, "...");
        return;
    }
    HRESULT result = S_OK;
    std::unique_ptr<Element> child = parent.firstChild(result);
    for (int count = 0; child; ++count) {
        if (count == kMaxChildren) {
            print(depth, "...");
            return;
        }
        visit(*child, depth);
        forEachDescendant(*child, depth + 1, visit);
        child = child->nextSibling(result);
    }
    if (FAILED(result))
        print(depth, "<navigation failed: " + uia::hresultText(result) + ">");
}

std::wstring windowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

std::wstring windowClass(HWND window)
{
    wchar_t text[256] = {};
    GetClassNameW(window, text, 256);
    return text;
}

std::vector<HWND> visibleTopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND windowTitled(const std::wstring& prefix)
{
    for (HWND window : visibleTopLevelWindows()) {
        if (windowText(window).rfind(prefix, 0) == 0)
            return window;
    }
    return nullptr;
}

std::string windowLine(HWND window)
{
    char handle[32];
    std::snprintf(handle, sizeof handle, "%p", static_cast<void*>(window));
    return std::string("hwnd ") + handle + " class=" + uia::quoted(uia::utf8(windowClass(window))) + " title="
           + uia::quoted(uia::utf8(windowText(window))) + (window == GetForegroundWindow() ? " foreground" : "");
}

int listWindows()
{
    for (HWND window : visibleTopLevelWindows())
        print(0, windowLine(window));
    return 0;
}

// Whether the window answers UI Automation's request for its provider itself, before any
// client library is involved: one without a provider of its own answers 0.
void probeProvider(HWND window)
{
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 5000,
                                             &answer);
    print(0, !sent    ? "WM_GETOBJECT(UiaRootObjectId): no answer within 5 s"
             : answer ? "WM_GETOBJECT(UiaRootObjectId): the window returns a provider"
                      : "WM_GETOBJECT(UiaRootObjectId): no provider of its own");
}

std::unique_ptr<Element> windowElement(const uia::Client& client, const char* titlePrefix)
{
    const HWND window = windowTitled(uia::wide(titlePrefix));
    if (!window) {
        print(0, std::string("no visible window titled \"") + titlePrefix + "...\"");
        return nullptr;
    }
    print(0, windowLine(window));
    probeProvider(window);
    HRESULT result = S_OK;
    std::unique_ptr<Element> element = client.elementFromWindow(window, result);
    if (!element)
        print(0, "element from window: " + uia::hresultText(result));
    return element;
}

// The window's element without a step to its children, which a client may take apart from
// the tree: Wine 8.0's client hung on that step (see tools/windows-accessibility-dump.sh).
int dumpWindow(const uia::Client& client, const char* titlePrefix)
{
    const std::unique_ptr<Element> root = windowElement(client, titlePrefix);
    if (!root)
        return 1;
    print(0, uia::describe(*root));
    return 0;
}

int dumpTree(const uia::Client& client, const char* titlePrefix)
{
    const std::unique_ptr<Element> root = windowElement(client, titlePrefix);
    if (!root)
        return 1;
    print(0, uia::describe(*root));
    int count = 0;
    forEachDescendant(*root, 1, [&count](const Element& element, int depth) {
        print(depth, uia::describe(element));
        ++count;
    });
    print(0, std::to_string(count) + " elements under the window");
    return 0;
}

// Found by asking each element of the window, which needs no focus tracking from the client
// library (Wine 8.0's had none).
int dumpFocus(const uia::Client& client, const char* titlePrefix)
{
    const std::unique_ptr<Element> root = windowElement(client, titlePrefix);
    if (!root)
        return 1;
    int found = 0;
    if (uia::hasKeyboardFocus(*root)) {
        ++found;
        print(0, "focus: " + uia::describe(*root));
    }
    forEachDescendant(*root, 1, [&found](const Element& element, int) {
        if (!uia::hasKeyboardFocus(element))
            return;
        ++found;
        print(0, "focus: " + uia::describe(element));
        HRESULT result = S_OK;
        std::unique_ptr<Element> ancestor = element.parent(result);
        for (int depth = 1; ancestor && depth <= kMaxDepth; ++depth) {
            print(depth, "in: " + uia::describe(*ancestor));
            ancestor = ancestor->parent(result);
        }
    });
    if (found == 0)
        print(0, "focus: no element of the window has the keyboard focus");
    return 0;
}

std::unique_ptr<uia::Client> makeClient(const std::string& api)
{
    std::string failure;
    if (api != "core") {
        if (std::unique_ptr<uia::Client> client = uia::makeComClient(failure))
            return client;
        print(0, failure);
        if (api == "com")
            return nullptr;
    }
    std::unique_ptr<uia::Client> client = uia::makeCoreClient(failure);
    if (!client)
        print(0, failure);
    return client;
}

int usage()
{
    std::fprintf(
        stderr,
        "usage: uia_dump [--api com|core] windows | window TITLE-PREFIX | tree TITLE-PREFIX | focus TITLE-PREFIX\n");
    return 2;
}

// The arguments as UTF-8: main's own argv holds them in the ANSI code page, which has no
// room for every letter of a window title.
std::vector<std::string> arguments()
{
    int count = 0;
    LPWSTR* wideArgs = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wideArgs && i < count; ++i)
        args.push_back(uia::utf8(wideArgs[i]));
    LocalFree(wideArgs);
    return args;
}

} // namespace

int main()
{
    std::vector<std::string> args = arguments();
    std::string api = "either";
    if (args.size() >= 2 && args[0] == "--api") {
        api = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (api != "either" && api != "com" && api != "core")
        return usage();
    if (args.size() == 1 && args[0] == "windows")
        return listWindows();
    using Dump = int (*)(const uia::Client&, const char*);
    Dump dump = nullptr;
    if (args.size() == 2)
        dump = args[0] == "window"  ? dumpWindow
               : args[0] == "tree"  ? dumpTree
               : args[0] == "focus" ? dumpFocus
                                    : nullptr;
    if (!dump)
        return usage();

    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result)) {
        print(0, "CoInitializeEx: " + uia::hresultText(result));
        return 1;
    }
    int status = 1;
    if (const std::unique_ptr<uia::Client> client = makeClient(api)) {
        print(0, std::string("client: ") + client->name());
        status = dump(*client, args[1].c_str());
    }
    std::fflush(stdout);
    CoUninitialize();
    return status;
}
