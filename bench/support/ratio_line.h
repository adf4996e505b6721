#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

double median(std::vector<double> values);

// One result: our figure next to the baseline's, and their ratio.
struct RatioLine {
    std::string label;
    double ours;
    double baseline;
    const char* unit;
};
void printRatioLine(const RatioLine& line);

} // namespace velmora::bench
