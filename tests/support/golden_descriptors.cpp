#include "golden_descriptors.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::test_support {
namespace {

GoldenDescriptor parseLine(const std::string& line)
{
    std::istringstream fields(line);
    std::string language;
    GoldenDescriptor descriptor{};
    char tab = 0;
    fields >> language >> descriptor.dichotomyNumber >> descriptor.number >> descriptor.pole;
    fields.get(tab);
    std::getline(fields, descriptor.text);
    if (!fields.eof() || (language != "en" && language != "es") || tab != '\t' || descriptor.text.size() < 2
        || descriptor.text.front() != '"' || descriptor.text.back() != '"')
        throw std::runtime_error("descriptors.tsv: cannot read \"" + line + "\"");
    descriptor.language = language == "es" ? Language::Spanish : Language::English;
    descriptor.text = descriptor.text.substr(1, descriptor.text.size() - 2);
    return descriptor;
}

std::vector<GoldenDescriptor> load()
{
    std::ifstream file(VELMORA_GOLDEN_DESCRIPTORS);
    if (!file)
        throw std::runtime_error("cannot open " VELMORA_GOLDEN_DESCRIPTORS);
    std::vector<GoldenDescriptor> descriptors;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.front() != '#')
            descriptors.push_back(parseLine(line));
    }
    return descriptors;
}

} // namespace

void PrintTo(const GoldenDescriptor& descriptor, std::ostream* out)
{
    *out << (descriptor.language == Language::Spanish ? "Spanish" : "English") << " dichotomy "
         << descriptor.dichotomyNumber << " no. " << descriptor.number << " \"" << descriptor.text << '"';
}

const std::vector<GoldenDescriptor>& goldenDescriptors()
{
    static const std::vector<GoldenDescriptor> descriptors = load();
    return descriptors;
}

const GoldenDescriptor* goldenDescriptorOf(Language language, int dichotomyNumber, std::string_view text)
{
    for (const GoldenDescriptor& descriptor : goldenDescriptors()) {
        if (descriptor.language == language && descriptor.dichotomyNumber == dichotomyNumber && descriptor.text == text)
            return &descriptor;
    }
    return nullptr;
}

} // namespace velmora::test_support
