#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

double median(std::vector<double> values);

// One result: our figure next to the baseline's, their ratio and whether it meets the goal.
struct RatioLine {
    std::string label;
    double ours;
    double baseline;
    const char* unit;
    double goal;
};
void printRatioLine(const RatioLine& line);

} // namespace velmora::bench
