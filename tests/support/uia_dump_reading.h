#pragma once

// Reads what tools/uia-dump prints: one element a line, indented two spaces a level, its
// control type, its quoted name, then its properties ("help=\"...\"", "toggle=off") and
// its flags ("focusable", "focused"). Lines of another kind (the client, the window's
// handle, counts, failed calls) are no element.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test_support {

struct UiaElement {
    int depth = 0;
    std::string type;
    std::string name;                              // "" where the element has none
    std::map<std::string, std::string> properties; // a flag's value is "yes"

    std::string property(const std::string& key) const;
    bool flag(const std::string& key) const { return property(key) == "yes"; }
    // The last part of its automation id: Qt gives the object names from the window down,
    // joined by dots, so this is the control's own object name.
    std::string objectName() const;
};

// One line of the dump, without any "focus: " or "in: " before the element.
std::optional<UiaElement> readElementLine(const std::string& line);

// Every element of a "tree" dump, the window's first, in the order printed.
std::vector<UiaElement> readTree(const std::string& output);

// The element a "focus" dump found with the keyboard focus, if exactly one.
std::optional<UiaElement> readFocus(const std::string& output);

} // namespace velmora::test_support
