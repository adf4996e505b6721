#include "uia_dump_reading.h"

#include <cctype>
#include <sstream>

namespace velmora::test_support {
namespace {

// Reads a quoted text at `at` (on its opening quote), undoing the dump's escapes; moves
// `at` past the closing quote. nullopt where the text is not closed.
std::optional<std::string> readQuoted(const std::string& line, std::size_t& at)
{
    std::string text;
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            at = i + 1;
            return text;
        }
        if (c == '\\' && i + 1 < line.size()) {
            const char escaped = line[++i];
            text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
        } else {
            text += c;
        }
    }
    return std::nullopt;
}

bool isWord(const std::string& word)
{
    if (word.empty())
        return false;
    for (const char c : word) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return std::isupper(static_cast<unsigned char>(word.front())) != 0;
}

// The properties after the name: key=value, key="quoted value" or a flag alone.
bool readProperties(const std::string& line, std::size_t at, UiaElement& element)
{
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = line.find_first_of(" =", at);
        const std::string key = line.substr(at, end - at);
        if (end == std::string::npos || line[end] == ' ') {
            element.properties[key] = "yes";
            at = end;
            continue;
        }
        at = end + 1;
        if (at < line.size() && line[at] == '"') {
            const std::optional<std::string> value = readQuoted(line, at);
            if (!value)
                return false;
            element.properties[key] = *value;
        } else {
            const std::size_t valueEnd = line.find(' ', at);
            element.properties[key] = line.substr(at, valueEnd - at);
            at = valueEnd;
        }
    }
    return true;
}

} // namespace

std::string UiaElement::property(const std::string& key) const
{
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second;
}

std::string UiaElement::objectName() const
{
    const std::string id = property("id");
    const std::size_t dot = id.rfind('.');
    return dot == std::string::npos ? id : id.substr(dot + 1);
}

std::optional<UiaElement> readElementLine(const std::string& line)
{
    UiaElement element;
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos || at % 2 != 0)
        return std::nullopt;
    element.depth = static_cast<int>(at / 2);
    const std::size_t typeEnd = line.find(' ', at);
    if (typeEnd == std::string::npos)
        return std::nullopt;
    element.type = line.substr(at, typeEnd - at);
    if (!isWord(element.type))
        return std::nullopt;
    at = typeEnd + 1;
    if (line.compare(at, 9, "<no name>") == 0) {
        at += 9;
    } else if (at < line.size() && line[at] == '"') {
        const std::optional<std::string> name = readQuoted(line, at);
        if (!name)
            return std::nullopt;
        element.name = *name;
    } else {
        return std::nullopt;
    }
    if (!readProperties(line, at, element))
        return std::nullopt;
    return element;
}

std::vector<UiaElement> readTree(const std::string& output)
{
    std::vector<UiaElement> elements;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::optional<UiaElement> element = readElementLine(line))
            elements.push_back(std::move(*element));
    }
    return elements;
}

std::optional<UiaElement> readFocus(const std::string& output)
{
    const std::string mark = "focus: ";
    std::optional<UiaElement> focused;
    int found = 0;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(mark, 0) != 0)
            continue;
        if (std::optional<UiaElement> element = readElementLine(line.substr(mark.size()))) {
            focused = std::move(element);
            ++found;
        }
    }
    return found == 1 ? focused : std::nullopt;
}

} // namespace velmora::test_support
